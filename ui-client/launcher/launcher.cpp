/*
 * Runs the upgrade job on a worker thread and drives the progress dialog from the main thread.
 * Launcher builds the Worker, which moves itself onto its own event-loop thread; Run starts that
 * thread, and Start queues HandleServicce there. The worker reports through signals (show,
 * progress, label, failure, done) that arrive as queued calls on the Launcher, alongside the
 * progress and text that Notify_Adapter sends. A failure on show holds the end of the run until
 * FailureAnswered or its timer; LaunchDone joins the worker and calls Finish, which leaves the
 * application's event loop.
 */
#include "launcher.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <climits>
#include <limits>

#include "adapter.h"
#include "cloud-service.h"
#include "linux/linux-service.h"
#include "log.h"
#include "progress-dialog.h"
#include "texts/strtab.h"

namespace {

// How long a failure stays on show without an answer.
constexpr std::chrono::minutes kAnswerWait(5);

// Only kOutOfSpace gets its own word in the log; every other reason reads "other failure".
const char* ReasonName(Service::FailureReason reason) {
  return reason == Service::FailureReason::kOutOfSpace ? "out of space" : "other failure";
}

}  // namespace

// Two strings joined by a newline: the disk-full text for kOutOfSpace or the generic one
// otherwise, then what remains installed. ShowFailure flattens the newline for its log line.
QString UpgradeFailureText(Service::FailureReason reason, bool client_installed) {
  const StrTable::StringID failure = reason == Service::FailureReason::kOutOfSpace
                                         ? StrTable::wizard_diskfull_sync_folder_warning
                                         : StrTable::upgrade_failed;
  const StrTable::StringID after =
      client_installed ? StrTable::upgrade_failed_previous_kept : StrTable::upgrade_failed_nothing_installed;
  return StrTable::LoadStr(failure) + "\n" + StrTable::LoadStr(after);
}

void HandlerThread::run() { exec(); }

Worker::Worker() : Worker(new LinuxService()) {}

// The move comes before the thread starts, so slots on this object run on the handler thread once
// its loop runs; a sigStart emitted earlier waits in that thread's queue.
Worker::Worker(Service* service) : QObject(nullptr), m_handler_thread(nullptr), m_service(service) {
  m_handler_thread = new HandlerThread();
  moveToThread(m_handler_thread);
}

// Quitting and joining first keeps the thread object from being deleted while it runs, and keeps
// the service alive until the job on it has returned.
Worker::~Worker() {
  if (m_handler_thread) {
    if (m_handler_thread->isRunning()) {
      QuitThread();
      JoinThread();
    }
    delete m_handler_thread;
  }
  delete m_service;
}

void Worker::StartThread() { m_handler_thread->start(QThread::InheritPriority); }

void Worker::QuitThread() { m_handler_thread->quit(); }

void Worker::JoinThread() { m_handler_thread->wait(ULONG_MAX); }

// Aged-folder removal and PostUpgrade run whether the upgrade was skipped, failed or succeeded.
// sigServiceDone comes last, so its queued call reaches the Launcher after every earlier report.
void Worker::HandleServicce() {
  Logger::LogMsg(Logger::L_DEBUG, "launcher_debug", "[DEBUG] launcher(%d): running\n", __LINE__);
  m_service->PreUpgrade();
  if (!m_service->IsNeedUpgrade()) {
    Logger::LogMsg(Logger::L_DEBUG, "launcher_debug", "[DEBUG] launcher(%d): no need to upgrade\n", __LINE__);
  } else {
    emit sigShowMsg();
    // A failure sends no 100 % step, so the bar stays where it stopped.
    if (m_service->HandlePackageUpgrade() != 0) {
      Logger::LogMsg(Logger::L_ERR, "launcher_debug", "[ERROR] launcher(%d): Failed to upgrade package\n", __LINE__);
      emit sigUpgradeFailed(m_service->LastFailureReason(), m_service->ClientInstalled());
    } else {
      emit sigUpdateProgress(100, 100);
      emit sigSetLabelText(StrTable::LoadStr(StrTable::desc_lksp_env_preparation_done));
    }
  }
  m_service->RemoveAgedFolders();
  m_service->PostUpgrade();
  Logger::LogMsg(Logger::L_DEBUG, "launcher_debug", "[DEBUG] launcher(%d): done\n", __LINE__);
  emit sigServiceDone();
}

Launcher::Launcher() : Launcher(new LinuxService()) {}

Launcher::Launcher(Service* service)
    : QObject(nullptr),
      m_worker(nullptr),
      m_answer_wait(QGuiApplication::platformName() == "offscreen" ? std::chrono::milliseconds(0) : kAnswerWait) {
  // Registration lets FailureReason travel in the queued sigUpgradeFailed call between threads.
  qRegisterMetaType<Service::FailureReason>();
  m_worker = new Worker(service);
  m_answer_timer.setSingleShot(true);
  ConnectSignals();
}

Launcher::~Launcher() {
  delete m_worker;
  delete m_progress;
}

void Launcher::ConnectSignals() {
  Notify_Adapter& adapter = Notify_Adapter::GetInstance();
  connect(this, SIGNAL(sigStart()), m_worker, SLOT(HandleServicce()));
  connect(m_worker, SIGNAL(sigShowMsg()), this, SLOT(ShowMsgBox()));
  connect(m_worker, SIGNAL(sigServiceDone()), this, SLOT(LaunchDone()));
  connect(m_worker, SIGNAL(sigUpdateProgress(int, int)), this, SLOT(UpdateProgress(int, int)));
  connect(m_worker, SIGNAL(sigSetLabelText(QString)), this, SLOT(SetLabelText(QString)));
  connect(m_worker, &Worker::sigUpgradeFailed, this, &Launcher::ShowFailure);
  connect(&m_answer_timer, &QTimer::timeout, this, &Launcher::FailureAnswered);
  connect(&adapter, SIGNAL(sigUpdateProgress(int, int)), this, SLOT(UpdateProgress(int, int)));
  connect(&adapter, SIGNAL(sigUpdateDialogText(QString)), this, SLOT(SetLabelText(QString)));
}

ProcessingProgressDialog* Launcher::Dialog() {
  if (m_progress) return m_progress;
  m_progress = new ProcessingProgressDialog();
  m_progress->setCancelButton(nullptr);
  m_progress->setAutoReset(false);
  // The dialog is for installations only (ShowMsgBox). Left to itself the
  // toolkit would show it once its minimum duration has passed, so a report
  // that came before ShowMsgBox would bring it up by itself.
  m_progress->setMinimumDuration(std::numeric_limits<int>::max());
  // Closing the dialog counts as the user's answer to a failure report.
  connect(m_progress, &ProcessingProgressDialog::canceled, this, &Launcher::FailureAnswered);
  return m_progress;
}

void Launcher::Run() { m_worker->StartThread(); }

void Launcher::Start() { emit sigStart(); }

void Launcher::SetAnswerWait(std::chrono::milliseconds wait) { m_answer_wait = wait; }

void Launcher::LaunchDone() {
  if (m_value_depth > 0) {
    // Arrived from inside a nested setValue: finish once that call has
    // returned, behind everything already queued.
    QMetaObject::invokeMethod(this, "LaunchDone", Qt::QueuedConnection);
    return;
  }
  // The value is set only on a dialog that was made, and not while a failure is on show.
  if (m_progress && !m_failure_shown) SetProgressValue(100);
  m_worker->QuitThread();
  m_worker->JoinThread();
  m_job_done = true;
  if (m_failure_shown && !m_answered) return;  // FailureAnswered ends the run
  Finish();
}

void Launcher::ShowFailure(Service::FailureReason reason, bool client_installed) {
  // With no wait, m_failure_shown stays false, so LaunchDone finishes at once, as after a success.
  if (m_answer_wait.count() <= 0) return;
  m_failure_shown = true;
  const QString text = UpgradeFailureText(reason, client_installed);
  Dialog()->ShowFailure(text);
  // The timer is single-shot; its timeout calls FailureAnswered, so an unanswered report still
  // ends the run after the wait.
  m_answer_timer.start(m_answer_wait);
  // What the user read, on one line.
  Logger::LogMsg(Logger::L_NOTICE, "launcher_debug", "[NOTE] launcher(%d): told the user that the upgrade failed (%s): %s\n",
                 __LINE__, ReasonName(reason), QString(text).replace('\n', ' ').toUtf8().constData());
}

void Launcher::FailureAnswered() {
  if (m_answered) return;  // a close request can follow the OK
  m_answer_timer.stop();
  m_answered = true;
  // Whichever of the job's end and the answer comes second calls Finish.
  if (m_job_done) Finish();
}

void Launcher::Finish() {
  if (m_progress) m_progress->hide();
  QCoreApplication::quit();
}

void Launcher::UpdateProgress(int total, int steps) {
  // A total of 0 or below would divide by zero. For example, steps 3 of total 8 gives 300 / 8 =
  // 37.
  if (total < 1) return;
  // 64 bits, so that archives with more than 21 million entries do not
  // overflow; the result equals the 32-bit one wherever that one is defined.
  const long long percent = static_cast<long long>(steps) * 100 / total;
  SetProgressValue(static_cast<int>(percent));
}

void Launcher::SetLabelText(const QString& label) { Dialog()->setLabelText(label); }

void Launcher::ShowMsgBox() { Dialog()->show(); }

void Launcher::SetProgressValue(int value) {
  // The depth counter tells LaunchDone that a setValue, which may process events, is still on the
  // stack.
  ++m_value_depth;
  Dialog()->setValue(value);
  --m_value_depth;
}
