// The controller and its worker thread, driven by a fake service: the job's
// branches as the dialog and the log see them (no dialog at all when nothing
// is installed), progress arithmetic, the start order, close requests while
// the job runs, and the end of the objects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "adapter.h"
#include "fake_service.h"
#include "launcher.h"
#include "log_capture.h"
#include "progress-dialog.h"
#include "test_support.h"

namespace {

using testsupport::LogCapture;
using testsupport::PathExists;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

const char kInitialLabel[] = "Larkspan Drive is initializing...";
const char kReadyLabel[] = "Larkspan Drive is ready.";

// The dialogs the Launcher made so far: the ProcessingProgressDialogs among
// the application's top-level widgets.
std::vector<ProcessingProgressDialog*> MadeDialogs() {
  std::vector<ProcessingProgressDialog*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<ProcessingProgressDialog*>(widget)) found.push_back(dialog);
  return found;
}

// The dialog, once the Launcher made it; null before. It never makes two.
ProcessingProgressDialog* FindDialog() {
  const std::vector<ProcessingProgressDialog*> dialogs = MadeDialogs();
  EXPECT_LE(dialogs.size(), 1u);
  return dialogs.empty() ? nullptr : dialogs.front();
}

// The dialog, which the Launcher must have made by now.
ProcessingProgressDialog* TheDialog() {
  ProcessingProgressDialog* dialog = FindDialog();
  EXPECT_NE(dialog, nullptr) << "no dialog was made";
  return dialog;
}

// Writes what the user could see of the dialog into the trace, whenever the
// Launcher makes it: "show [label] value 'title'" when it appears, "value N
// [label]" for every later change of the bar, "hide [label] N".
class DialogWatcher : public QObject {
 public:
  explicit DialogWatcher(std::shared_ptr<Trace> trace) : trace_(std::move(trace)) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<ProcessingProgressDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) Shown(dialog);
    if (dialog && event->type() == QEvent::Hide)
      trace_->Add("dialog: hide [" + Label(dialog) + "] " + std::to_string(dialog->value()));
    return false;
  }

 private:
  static std::string Label(const ProcessingProgressDialog* dialog) { return dialog->labelText().toStdString(); }

  void Shown(ProcessingProgressDialog* dialog) {
    trace_->Add("dialog: show [" + Label(dialog) + "] " + std::to_string(dialog->value()) + " '" +
                dialog->windowTitle().toStdString() + "'");
    if (dialog == watched_) return;
    watched_ = dialog;
    QObject::connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [this, dialog](int value) {
      trace_->Add("dialog: value " + std::to_string(value) + " [" + Label(dialog) + "]");
    });
  }

  ProcessingProgressDialog* watched_ = nullptr;
  std::shared_ptr<Trace> trace_;
};

// Runs the application's event loop until the Launcher ends it, at most
// 30 seconds. Returns false when the loop had to be stopped.
bool RunEventLoopUntilQuit(int* exit_code = nullptr) {
  bool timed_out = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&timed_out] {
    timed_out = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(30000);
  const int rc = QApplication::exec();
  if (exit_code) *exit_code = rc;
  return !timed_out;
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& events, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}

std::vector<std::string> WorkerEvents(const Trace& trace) {
  std::vector<std::string> out;
  for (const std::string& e : trace.Events())
    if (e.compare(0, 8, "dialog: ") != 0) out.push_back(e);
  return out;
}

// Lets the fake service's worker thread go on once opened. Open() may be
// called more than once, from any thread.
class Gate {
 public:
  Gate() : future_(promise_.get_future().share()) {}
  void Open() {
    std::call_once(opened_, [this] { promise_.set_value(); });
  }
  void Wait() const { future_.wait(); }

 private:
  std::promise<void> promise_;
  std::shared_future<void> future_;
  std::once_flag opened_;
};

// Opens the gate when the test leaves its scope, also through a failed
// assertion. Declared after the Launcher, it runs first: the Launcher's end
// waits for the job, and the job for the gate.
class OpenAtExit {
 public:
  explicit OpenAtExit(Gate& gate) : gate_(gate) {}
  ~OpenAtExit() { gate_.Open(); }

 private:
  Gate& gate_;
};

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() : home_env_("HOME", home_.path()), trace_(std::make_shared<Trace>()) {}

  std::unique_ptr<Launcher> MakeLauncher(FakeScript script) {
    return std::make_unique<Launcher>(new FakeService(std::move(script), trace_));
  }

  TempDir home_;
  ScopedEnv home_env_;
  LogCapture log_;
  std::shared_ptr<Trace> trace_;
};

// --- the job's three branches ----------------------------------------------

struct BranchCase {
  const char* name;
  bool need_upgrade;
  int upgrade_result;
  std::vector<std::string> worker_calls;
  std::vector<std::string> dialog_events;
  int failure_lines;  // "Failed to upgrade package" in the log
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class LauncherBranchTest : public LauncherTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(LauncherBranchTest, DialogAndServiceSeeTheBranch) {
  const BranchCase& c = GetParam();
  const std::string aged = home_.sub(".Larkspan/app");
  WriteFile(aged + "/old-layout.txt", "x");

  FakeScript script;
  script.need_upgrade = c.need_upgrade;
  script.upgrade_result = c.upgrade_result;
  script.during_upgrade = [] {
    // What the extractor sends: its label once, then one report per entry.
    Notify_Adapter::GetInstance().UpdateDialogText("Unpacking");
    Notify_Adapter::GetInstance().UpdateProgress(4, 3);
  };
  script.during_post_upgrade = [this, aged] { trace_->Add(PathExists(aged) ? "aged folder present" : "aged folder gone"); };

  auto launcher = MakeLauncher(script);
  DialogWatcher watcher(trace_);
  launcher->Run();
  launcher->Start();
  int exit_code = -1;
  ASSERT_TRUE(RunEventLoopUntilQuit(&exit_code));

  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(WorkerEvents(*trace_), c.worker_calls);
  EXPECT_EQ(WithPrefix(trace_->Events(), "dialog: "), c.dialog_events);
  if (c.need_upgrade) {
    EXPECT_FALSE(TheDialog()->isVisible());
  } else {
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "nothing to install builds no window";
  }
  EXPECT_EQ(log_.Count("[ERROR] launcher("), c.failure_lines);
  EXPECT_EQ(log_.Count("Failed to upgrade package"), c.failure_lines);
  EXPECT_EQ(log_.Count("no need to upgrade"), c.need_upgrade ? 0 : 1);
  EXPECT_EQ(log_.Count("[DEBUG] launcher("), c.need_upgrade ? 2 : 3);
  EXPECT_TRUE(log_.Contains("): running")) << "first line of the job";
  EXPECT_TRUE(log_.Contains("): done")) << "last line of the job";
  EXPECT_EQ(log_.Count("removing aged app folder " + aged), 1);
  EXPECT_EQ(log_.Count("told the user"), 0) << "offscreen, nobody is told";
}

const char kShownAtStart[] = "dialog: show [Larkspan Drive is initializing...] 0 'Larkspan Drive'";

const std::vector<std::string> kUpgradeCalls = {"PreUpgrade", "IsNeedUpgrade", "HandlePackageUpgrade", "PostUpgrade",
                                                "aged folder gone"};

INSTANTIATE_TEST_SUITE_P(
    Branches, LauncherBranchTest,
    ::testing::Values(
        // No dialog is even made.
        BranchCase{"NoUpgrade", false, 0, {"PreUpgrade", "IsNeedUpgrade", "PostUpgrade", "aged folder gone"}, {}, 0},
        // The dialog comes up with its first text at 0; the extractor's last
        // label and value stay until the end sets 100.
        BranchCase{"FailedUpgrade", true, -1, kUpgradeCalls,
                   {kShownAtStart, "dialog: value 75 [Unpacking]", "dialog: value 100 [Unpacking]",
                    "dialog: hide [Unpacking] 100"},
                   1},
        // 100 and the ready text arrive before the dialog is hidden.
        BranchCase{"SucceededUpgrade", true, 0, kUpgradeCalls,
                   {kShownAtStart, "dialog: value 75 [Unpacking]", "dialog: value 100 [Unpacking]",
                    "dialog: hide [Larkspan Drive is ready.] 100"},
                   0}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// --- a failure the user is told of ---------------------------------------------

// The dialog's OK button, null before there is one.
QPushButton* OkButton(ProcessingProgressDialog* dialog) { return dialog->findChild<QPushButton*>(); }

struct FailureCase {
  const char* name;
  Service::FailureReason reason;
  bool client_installed;
  const char* text;
  const char* log_reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LauncherFailureTest : public LauncherTest, public ::testing::WithParamInterface<FailureCase> {};

// The job finishes (the client is started) before anyone answers; the
// report waits for OK, with the bar where it stopped.
TEST_P(LauncherFailureTest, TellsWhyAndWhatRunsAndEndsOnOk) {
  const FailureCase& c = GetParam();
  FakeScript script;
  script.need_upgrade = true;
  script.upgrade_result = -1;
  script.failure_reason = c.reason;
  script.client_installed = c.client_installed;
  script.during_upgrade = [] { Notify_Adapter::GetInstance().UpdateProgress(4, 3); };
  auto launcher = MakeLauncher(script);
  launcher->SetAnswerWait(std::chrono::minutes(5));
  DialogWatcher watcher(trace_);

  struct Seen {
    bool visible = false;
    QString label;
    QString button;
    int value = -1;
  } seen;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    ProcessingProgressDialog* dialog = FindDialog();
    QPushButton* ok = dialog ? OkButton(dialog) : nullptr;
    if (!ok || trace_->Count("PostUpgrade") == 0) return;
    answer.stop();
    seen = {dialog->isVisible() && ok->isVisible(), dialog->labelText(), ok->text(), dialog->value()};
    trace_->Add("user: OK");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  answer.start(10);
  launcher->Run();
  launcher->Start();
  int exit_code = -1;
  ASSERT_TRUE(RunEventLoopUntilQuit(&exit_code));

  EXPECT_EQ(exit_code, 0);
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.label, QString::fromUtf8(c.text));
  EXPECT_EQ(seen.button, QString("OK"));
  EXPECT_EQ(seen.value, 75) << "the bar stays where it stopped";
  EXPECT_LT(trace_->IndexOf("PostUpgrade"), trace_->IndexOf("user: OK")) << "the client starts without waiting";
  const std::vector<std::string> dialog_events = WithPrefix(trace_->Events(), "dialog: ");
  ASSERT_FALSE(dialog_events.empty());
  EXPECT_EQ(dialog_events.front(), kShownAtStart) << "the dialog came up as the installation began";
  EXPECT_FALSE(TheDialog()->isVisible());
  EXPECT_EQ(log_.Count("Failed to upgrade package"), 1);
  EXPECT_EQ(log_.Count(std::string("[NOTE] launcher(")), 1);
  std::string one_line = c.text;
  one_line.replace(one_line.find('\n'), 1, " ");
  EXPECT_EQ(log_.Count(std::string("told the user that the upgrade failed (") + c.log_reason + "): " + one_line), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, LauncherFailureTest,
    ::testing::Values(
        FailureCase{"OutOfSpaceOldCopyKept", Service::FailureReason::kOutOfSpace, true,
                    "There is not enough space on the local disk for Larkspan Drive.\n"
                    "The previous version remains installed and is being started.",
                    "out of space"},
        FailureCase{"OtherOldCopyKept", Service::FailureReason::kOther, true,
                    "Larkspan Drive could not be upgraded.\n"
                    "The previous version remains installed and is being started.",
                    "other failure"},
        FailureCase{"OutOfSpaceFirstInstallation", Service::FailureReason::kOutOfSpace, false,
                    "There is not enough space on the local disk for Larkspan Drive.\n"
                    "Larkspan Drive is not installed and cannot be started.",
                    "out of space"},
        FailureCase{"OtherFirstInstallation", Service::FailureReason::kOther, false,
                    "Larkspan Drive could not be upgraded.\n"
                    "Larkspan Drive is not installed and cannot be started.",
                    "other failure"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Every answer ends the run with 0, and none before the job is done: the
// job is held in the start of the client until the answer has come. (An end
// asked for while no event loop runs would be lost, and the loop below would
// run into its watchdog.)
TEST_F(LauncherTest, EveryAnswerEndsTheRunOnceTheJobIsDone) {
  struct Row {
    const char* name;
    std::function<void(ProcessingProgressDialog*)> answer;  // none: the wait runs out
  };
  const Row rows[] = {
      {"OK", [](ProcessingProgressDialog* d) { QTest::mouseClick(OkButton(d), Qt::LeftButton); }},
      {"close request", [](ProcessingProgressDialog* d) { d->close(); }},
      {"Escape", [](ProcessingProgressDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"no answer", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto trace = std::make_shared<Trace>();
    Gate gate;
    FakeScript script;
    script.need_upgrade = true;
    script.upgrade_result = -1;
    script.during_post_upgrade = [&gate] { gate.Wait(); };
    Launcher launcher(new FakeService(script, trace));
    OpenAtExit open_at_exit(gate);
    launcher.SetAnswerWait(row.answer ? std::chrono::milliseconds(std::chrono::minutes(5)) : std::chrono::milliseconds(300));
    launcher.Run();
    launcher.Start();
    ProcessingProgressDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = FindDialog()) && OkButton(dialog) && trace->Count("PostUpgrade") == 1; }, 10000));
    if (row.answer) row.answer(dialog);
    QTest::qWait(row.answer ? 50 : 600);  // an end would be processed by now
    gate.Open();
    int exit_code = -1;
    ASSERT_TRUE(RunEventLoopUntilQuit(&exit_code));
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(dialog->isVisible());
  }
}

// --- progress and the dialog's settings --------------------------------------

TEST_F(LauncherTest, UpdateProgressTurnsReportsIntoPercent) {
  auto launcher = MakeLauncher(FakeScript());
  struct Row {
    const char* name;
    int total;
    int steps;
    int expected;
  };
  const Row rows[] = {
      {"one third", 3, 1, 33},
      {"two thirds truncated", 3, 2, 66},
      {"complete odd total", 7, 7, 100},
      {"worker's final report", 100, 100, 100},
      {"nothing yet", 5, 0, 0},
      {"huge archive does not overflow", 30000000, 29999999, 99},
      {"no total is dropped", 0, 5, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Notify_Adapter::GetInstance().UpdateProgress(2, 1);  // a known start: 50
    Notify_Adapter::GetInstance().UpdateProgress(row.total, row.steps);
    EXPECT_EQ(TheDialog()->value(), row.expected);
  }
}

TEST_F(LauncherTest, DialogHasNoButtonAndStaysOpenAtTheMaximum) {
  auto launcher = MakeLauncher(FakeScript());
  QMetaObject::invokeMethod(launcher.get(), "ShowMsgBox");
  ProcessingProgressDialog* dialog = TheDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->findChildren<QPushButton*>().isEmpty());

  Notify_Adapter::GetInstance().UpdateProgress(1, 1);
  QCoreApplication::processEvents();

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->value(), 100);
  EXPECT_EQ(dialog->labelText(), QString(kInitialLabel));
  EXPECT_FALSE(dialog->wasCanceled());
  dialog->hide();
}

// Left to itself, the toolkit shows a progress dialog that receives progress
// some time after it was made; this one appears only through ShowMsgBox.
TEST_F(LauncherTest, ProgressAloneDoesNotShowTheDialog) {
  auto launcher = MakeLauncher(FakeScript());
  Notify_Adapter::GetInstance().UpdateProgress(100, 0);
  ProcessingProgressDialog* dialog = TheDialog();
  ASSERT_NE(dialog, nullptr);
  QTest::qWait(100);
  Notify_Adapter::GetInstance().UpdateProgress(100, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->value(), 1);
  EXPECT_FALSE(dialog->isVisible());
}

// --- start order ---------------------------------------------------------------

TEST_F(LauncherTest, StartBeforeTheThreadRunsStillRunsTheJobOnce) {
  struct Row {
    const char* name;
    bool start_first;
  };
  for (const Row& row : {Row{"Start right after Run", false}, Row{"Start before Run", true}}) {
    SCOPED_TRACE(row.name);
    auto trace = std::make_shared<Trace>();
    Launcher launcher(new FakeService(FakeScript(), trace));
    if (row.start_first) launcher.Start();
    launcher.Run();
    if (!row.start_first) launcher.Start();
    ASSERT_TRUE(RunEventLoopUntilQuit());
    QTest::qWait(50);  // a second job would have time to show up
    EXPECT_EQ(trace->Count("PreUpgrade"), 1);
    EXPECT_EQ(trace->Count("PostUpgrade"), 1);
  }
}

// --- close requests while the job runs ----------------------------------------

TEST_F(LauncherTest, CloseRequestsWhileTheJobRunsChangeNothing) {
  Gate gate;
  FakeScript script;
  script.need_upgrade = true;
  script.during_upgrade = [&gate, this] {
    Notify_Adapter::GetInstance().UpdateDialogText("Unpacking");
    Notify_Adapter::GetInstance().UpdateProgress(2, 1);
    gate.Wait();
    trace_->Add("upgrade resumed");
  };
  auto launcher = MakeLauncher(script);
  OpenAtExit open_at_exit(gate);
  launcher->Run();
  launcher->Start();
  ProcessingProgressDialog* dialog = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&dialog] { return (dialog = FindDialog()) && dialog->isVisible() && dialog->value() == 50; }, 10000));

  EXPECT_FALSE(dialog->close());  // what a window manager's close button asks
  QTest::keyClick(dialog, Qt::Key_Escape);
  QTest::qWait(50);

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->value(), 50);
  EXPECT_EQ(dialog->labelText(), QString("Unpacking"));
  EXPECT_EQ(trace_->Count("PostUpgrade"), 0) << "the job is still waiting";

  gate.Open();
  ASSERT_TRUE(RunEventLoopUntilQuit());
  EXPECT_EQ(trace_->Count("upgrade resumed"), 1);
  EXPECT_EQ(trace_->Count("PostUpgrade"), 1);
  EXPECT_EQ(dialog->labelText(), QString(kReadyLabel));
  EXPECT_FALSE(dialog->isVisible());
}

// Once the toolkit has decided to show a modal progress dialog, its setValue
// processes events, so the end of the job could be delivered inside a
// progress update; it must wait until that update has returned. (The
// launcher's dialog is not modal, and the launcher keeps the toolkit from
// deciding so; here the dialog is made modal and the toolkit decides at once.)
TEST_F(LauncherTest, EndArrivingInsideAProgressUpdateWaitsForIt) {
  auto launcher = MakeLauncher(FakeScript());
  launcher->Run();
  QMetaObject::invokeMethod(launcher.get(), "ShowMsgBox");
  ProcessingProgressDialog* dialog = TheDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(0);
  Notify_Adapter::GetInstance().UpdateProgress(100, 1);

  bool processed_inside = false;
  QMetaObject::invokeMethod(qApp, [&processed_inside] { processed_inside = true; }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(launcher.get(), "LaunchDone", Qt::QueuedConnection);
  Notify_Adapter::GetInstance().UpdateProgress(100, 2);

  ASSERT_TRUE(processed_inside) << "setValue did not process events: the case is not reached";
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->value(), 2);

  ASSERT_TRUE(RunEventLoopUntilQuit());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->value(), 100);
}

// --- the end of the objects -----------------------------------------------------

TEST_F(LauncherTest, DeletingAfterTheJobDestroysTheServiceAtOnce) {
  auto launcher = MakeLauncher(FakeScript());
  launcher->Run();
  launcher->Start();
  ASSERT_TRUE(RunEventLoopUntilQuit());
  EXPECT_EQ(trace_->Count("~FakeService"), 0);
  launcher.reset();
  EXPECT_EQ(trace_->Count("~FakeService"), 1);
}

TEST_F(LauncherTest, DeletingWhileTheJobRunsWaitsForIt) {
  Gate gate;
  FakeScript script;
  script.during_post_upgrade = [&gate] { gate.Wait(); };
  auto launcher = MakeLauncher(script);
  OpenAtExit open_at_exit(gate);
  launcher->Run();
  launcher->Start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return trace_->Count("PostUpgrade") == 1; }, 10000));

  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    gate.Open();
  });
  launcher.reset();
  opener.join();

  const std::vector<std::string> calls = WorkerEvents(*trace_);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "~FakeService");
  EXPECT_LT(trace_->IndexOf("PostUpgrade"), trace_->IndexOf("~FakeService"));
}

TEST_F(LauncherTest, DeletingWithoutAJobEndsTheIdleThread) {
  auto launcher = MakeLauncher(FakeScript());
  launcher->Run();
  launcher.reset();
  EXPECT_EQ(trace_->Events(), std::vector<std::string>{"~FakeService"});
}

}  // namespace
