// The installed launcher, run as a user would run it: installed with
// `cmake --install` into a temporary ROOT, started with a temporary HOME on
// an X server of its own, with the sample client package.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "test_support.h"

namespace {

using e2e::Child;
using e2e::ProcessRuns;
using e2e::RunCommand;
using e2e::ShellQuote;
using e2e::WaitFor;
using testsupport::MakeDirs;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ReadLines;
using testsupport::TempDir;
using testsupport::WriteFile;

const char kClientProgram[] = "larkspan-drive-ui";
const int kRunTimeoutMs = 60000;

// A start script that waits, before starting the client, until the test
// creates HOME/e2e-release (at most a minute): the job, and so the dialog,
// stays until then. It marks HOME/e2e-start-waiting while it waits, and
// records each call with the QT_QPA_PLATFORM it got in HOME/e2e-start-calls.
const char kWaitingStartScript[] = R"(#!/bin/sh
echo "$* QT_QPA_PLATFORM=${QT_QPA_PLATFORM-<unset>}" >>"$HOME/e2e-start-calls"
if [ "${1:-}" = start ]; then
  : >"$HOME/e2e-start-waiting"
  n=0
  while [ ! -e "$HOME/e2e-release" ] && [ "$n" -lt 600 ]; do sleep 0.1; n=$((n + 1)); done
fi
exec "$(dirname "$0")/start-stop.orig" "$@"
)";

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// "NAME=value" with the value from our own environment, else `fallback`.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return std::string(name) + "=" + (value ? value : fallback);
}

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(text) != std::string::npos;
  return n;
}

class LauncherE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok()) << "Xvfb did not start";
    const e2e::CommandResult install = RunCommand(std::string(ShellQuote(LARKSPAN_CMAKE)) + " --install " +
                                                  ShellQuote(LARKSPAN_BUILD_DIR) + " --prefix " + ShellQuote(root_) +
                                                  " >" + ShellQuote(base_.sub("install.log")) + " 2>&1");
    ASSERT_EQ(install.status, 0) << ReadFile(base_.sub("install.log"));
    ASSERT_TRUE(PathExists(root_ + "/bin/launcher"));
    WriteFile(root_ + "/log/launcher.debug", "launcher_debug=7\nservice_debug=7\nextractor_debug=7\n");
    MakeDirs(home_);
    MakeDirs(runtime_dir_);
    ::chmod(runtime_dir_.c_str(), 0700);
    MakeDirs(base_.sub("tmp"));
    MakeDirs(base_.sub("other-tmp"));
  }

  void TearDown() override {
    launchers_.clear();  // kills what is still running, with its children
    StopClients();
  }

  // The session's environment; `other_session` drops XDG_RUNTIME_DIR and
  // names another TMPDIR, as a login by ssh or su may.
  std::vector<std::string> Environment(bool other_session = false) const {
    std::vector<std::string> env = {
        "PATH=/usr/local/bin:/usr/bin:/bin",
        "HOME=" + home_,
        "TMPDIR=" + base_.sub(other_session ? "other-tmp" : "tmp"),
    };
    if (!other_session) env.push_back("XDG_RUNTIME_DIR=" + runtime_dir_);
    // A desktop session names its bus. Without one, the toolkit's
    // accessibility bridge has libdbus fork a helper to find one, and under
    // AddressSanitizer that child can deadlock on a lock another thread held
    // at the fork, holding the launcher for good. A bus that is not there
    // fails at once.
    env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + base_.sub("no-session-bus"));
    env.insert(env.end(), locale_.begin(), locale_.end());
    const std::vector<std::string> session =
        session_ ? *session_ : std::vector<std::string>{"DISPLAY=" + display_.name(), "QT_QPA_PLATFORM=xcb"};
    env.insert(env.end(), session.begin(), session.end());
    // For a sanitizer build: the suite's options, plus what the X libraries
    // need. A plug-in that Qt unloads at exit hides the frames of a leak
    // inside Xlib unless the slow unwinder records them, and libxkbcommon-x11
    // needs its interceptor exemption.
    const std::string supp = std::string(LARKSPAN_SOURCE_DIR) + "/tests/sanitizer/";
    env.push_back(EnvOr("ASAN_OPTIONS", "") + ":fast_unwind_on_malloc=0:suppressions=" + supp + "asan.supp");
    env.push_back(EnvOr("LSAN_OPTIONS", "suppressions=" + supp + "lsan.supp"));
    env.push_back(EnvOr("UBSAN_OPTIONS", "print_stacktrace=1"));
    return env;
  }

  // Starts ROOT/bin/launcher, or `program` with the first argument `name`;
  // its output goes to files read by Finish().
  Child* Launch(const std::string& program = "", const std::string& name = "", bool other_session = false) {
    const std::string path = program.empty() ? root_ + "/bin/launcher" : program;
    const std::string tag = base_.sub("run-" + std::to_string(launchers_.size()));
    launchers_.push_back(std::make_unique<Child>(path, std::vector<std::string>{name.empty() ? path : name},
                                                 Environment(other_session), tag + ".out", tag + ".err"));
    EXPECT_GT(launchers_.back()->pid(), 0);
    return launchers_.back().get();
  }

  RunResult Finish(Child* launcher) {
    RunResult run;
    EXPECT_TRUE(launcher->Wait(kRunTimeoutMs)) << "the launcher did not end";
    run.exit_code = launcher->exit_code();
    size_t index = 0;
    while (launchers_[index].get() != launcher) ++index;
    const std::string tag = base_.sub("run-" + std::to_string(index));
    run.out = ReadFile(tag + ".out");
    run.err = ReadFile(tag + ".err");
    // Every start, a second instance's too, prints where it takes plug-ins from.
    EXPECT_EQ(run.out.rfind("lib path = '" + root_ + "/lib/plugins'\n", 0), 0u) << run.out;
    ClientPid();  // remembers the client this run started, for TearDown
    return run;
  }

  RunResult RunToEnd() { return Finish(Launch()); }

  std::vector<std::string> Log() const { return ReadLines(home_ + "/.Larkspan/log/launcher.log"); }

  std::string AppFolder() const { return home_ + "/.Larkspan/Larkspan.app"; }

  std::string InstalledBuild() const {
    for (const std::string& line : ReadLines(AppFolder() + "/INFO"))
      if (line.rfind("build_version=", 0) == 0) return line.substr(14);
    return "<none>";
  }

  // The client named by HOME/.Larkspan/ui.pid, 0 when there is none.
  pid_t ClientPid() {
    const std::string record = ReadFile(home_ + "/.Larkspan/ui.pid");
    if (record.rfind("pid=", 0) != 0) return 0;
    const pid_t pid = static_cast<pid_t>(std::atol(record.c_str() + 4));
    if (pid > 0) clients_.insert(pid);
    return pid;
  }

  bool ClientRuns(pid_t pid) const { return ProcessRuns(pid, kClientProgram); }

  // Puts a package with `build` into ROOT (package and ROOT/INFO), made by the
  // packaging script; `waiting_start` swaps in kWaitingStartScript, `damaged`
  // cuts the archive in half.
  void ShipPackage(int build, bool waiting_start = false, bool damaged = false) {
    const std::string work = base_.sub("package-" + std::to_string(build));
    const std::string kpk = work + "/larkspan.kpk";
    const std::string info = work + "/INFO";
    ASSERT_EQ(RunCommand(ShellQuote(LARKSPAN_MAKE_PACKAGE) + " " + ShellQuote(kpk) + " " + std::to_string(build) +
                         " " + ShellQuote(info))
                  .status,
              0);
    if (waiting_start) {
      Repack(kpk, "-z", [](const std::string& stage) {
        ASSERT_EQ(::rename((stage + "/package/start-stop").c_str(), (stage + "/package/start-stop.orig").c_str()), 0);
        WriteFile(stage + "/package/start-stop", kWaitingStartScript, 0755);
      });
    }
    if (damaged) {
      // A file of noise after the client's own entries, so that the cut falls
      // inside it: the package opens, and the unpacking fails half-way.
      Repack(kpk, "-z", [](const std::string& stage) {
        MakeDirs(stage + "/share");
        ASSERT_EQ(RunCommand("head -c 524288 /dev/urandom >" + ShellQuote(stage + "/share/noise")).status, 0);
      });
      struct stat st;
      ASSERT_EQ(::stat(kpk.c_str(), &st), 0);
      ASSERT_EQ(::truncate(kpk.c_str(), st.st_size / 2), 0);
    }
    WriteFile(root_ + "/package/larkspan.kpk", ReadFile(kpk));
    WriteFile(root_ + "/INFO", ReadFile(info));
  }

  // Unpacks the package `kpk` into a folder of its own, lets `edit` change
  // that folder, and packs it again in its place with bsdtar's `create_options`
  // (format, compression). bsdtar runs under a UTF-8 locale, so that it
  // records non-ASCII names as UTF-8.
  void Repack(const std::string& kpk, const std::string& create_options,
              const std::function<void(const std::string& stage)>& edit) {
    const std::string stage = kpk + ".stage";
    MakeDirs(stage);
    ASSERT_EQ(RunCommand("bsdtar -xf " + ShellQuote(kpk) + " -C " + ShellQuote(stage)).status, 0);
    edit(stage);
    ASSERT_EQ(RunCommand("cd " + ShellQuote(stage) + " && LC_ALL=C.UTF-8 bsdtar -c " + create_options + " -f " +
                         ShellQuote(kpk) + " *")
                  .status,
              0);
  }

  void Release() { WriteFile(home_ + "/e2e-release", ""); }

  bool StartScriptWaiting() const { return PathExists(home_ + "/e2e-start-waiting"); }

  std::vector<std::string> StartScriptCalls() const { return ReadLines(home_ + "/e2e-start-calls"); }

  // Whether the user's copy holds exactly what ROOT's package holds.
  bool CopyMatchesPackage() {
    const std::string unpacked = base_.sub("unpacked");
    MakeDirs(unpacked);
    if (RunCommand("bsdtar -xf " + ShellQuote(root_ + "/package/larkspan.kpk") + " -C " + ShellQuote(unpacked)).status != 0)
      return false;
    const e2e::CommandResult diff = RunCommand("diff -r " + ShellQuote(unpacked) + " " + ShellQuote(AppFolder()) + " 2>&1");
    EXPECT_EQ(diff.output, "");
    return diff.status == 0;
  }

  // Ships a package that takes a moment to unpack: the sample client with
  // 16 MiB of incompressible files added.
  void ShipLargePackage(int build) {
    ASSERT_NO_FATAL_FAILURE(ShipPackage(build));
    Repack(root_ + "/package/larkspan.kpk", "-z", [](const std::string& stage) {
      MakeDirs(stage + "/share/filler");
      ASSERT_EQ(RunCommand("for i in $(seq 16); do head -c 1048576 /dev/urandom >" +
                           ShellQuote(stage + "/share/filler/") + "$i; done")
                    .status,
                0);
    });
  }

  // The copy holds exactly what the package holds, and no backup or install
  // record is left beside it.
  void ExpectCopyOfThePackage() {
    EXPECT_TRUE(CopyMatchesPackage());
    const e2e::CommandResult left = RunCommand("ls -a " + ShellQuote(home_ + "/.Larkspan"));
    EXPECT_EQ(left.output.find("_tmp"), std::string::npos) << left.output;
    EXPECT_EQ(left.output.find(".installing"), std::string::npos) << left.output;
  }

  // X windows whose name is `title`, as "<id> <width>x<height>". A line of
  // `xwininfo -root -tree` reads:  0x400007 "Title": ("launcher" "launcher")  400x87+0+0  +0+0
  std::vector<std::string> WindowsNamed(const std::string& title) const {
    std::istringstream tree(RunCommand("DISPLAY=" + display_.name() + " xwininfo -root -tree 2>/dev/null").output);
    std::vector<std::string> found;
    for (std::string line; std::getline(tree, line);) {
      const size_t name = line.find("\"" + title + "\":");
      const size_t id = line.find("0x");
      const size_t geometry = line.find(")  ", name);
      if (name == std::string::npos || id == std::string::npos || geometry == std::string::npos) continue;
      const std::string size = line.substr(geometry + 3, line.find('+', geometry) - geometry - 3);
      found.push_back(line.substr(id, line.find(' ', id) - id) + " " + size);
    }
    return found;
  }

  bool WindowViewable(const std::string& id) const {
    const e2e::CommandResult info = RunCommand("DISPLAY=" + display_.name() + " xwininfo -id " + id + " 2>/dev/null");
    return info.output.find("Map State: IsViewable") != std::string::npos;
  }

  // Clicks the OK button of the mapped dialog, "<id> <width>x<height>" as
  // WindowsNamed gives it: the style puts the button in the bottom right
  // corner, inside the margins, at least 75 by 23 pixels.
  void ClickOk(const std::string& window) const {
    const std::string id = window.substr(0, window.find(' '));
    const std::string size = window.substr(window.find(' ') + 1);
    const int width = std::stoi(size.substr(0, size.find('x')));
    const int height = std::stoi(size.substr(size.find('x') + 1));
    RunCommand("DISPLAY=" + display_.name() + " xdotool mousemove --window " + id + " " + std::to_string(width - 50) +
               " " + std::to_string(height - 22) + " click 1");
  }

  // The line that says the user was told of a failed installation, "" until
  // there is one.
  std::string FailureReportLine() const {
    for (const std::string& line : Log())
      if (line.find("told the user that the upgrade failed") != std::string::npos) return line;
    return "";
  }

  // Clicks OK on the dialog, whenever one is mapped, until the launcher
  // ends (30 s at most): for runs whose installation may fail, when nothing
  // tells that the report is up. True when the launcher ended.
  bool ClickOkUntilItEnds(Child* launcher) const {
    return WaitFor(
        [&] {
          const std::string dialog = MappedDialog();
          if (!dialog.empty()) ClickOk(dialog);
          return launcher->Wait(200);
        },
        30000);
  }

  // The one mapped dialog, as WindowsNamed gives it; "" when there is none.
  std::string MappedDialog() const {
    const std::vector<std::string> windows = WindowsNamed("Larkspan Drive");
    if (windows.size() != 1 || !WindowViewable(windows[0].substr(0, windows[0].find(' ')))) return "";
    return windows[0];
  }

  TempDir base_{"larkspan-e2e"};
  std::string root_ = base_.sub("root");
  std::string home_ = base_.sub("home");
  std::string runtime_dir_ = base_.sub("runtime");
  e2e::VirtualDisplay display_;
  // The display variables of the session the launcher runs in; unset, an X
  // session on display_ with QT_QPA_PLATFORM=xcb.
  std::optional<std::vector<std::string>> session_;
  // The locale variables the launcher gets.
  std::vector<std::string> locale_{"LANG=C.UTF-8"};

 private:
  // Ends every client a run started, through the pid files it wrote.
  void StopClients() {
    ClientPid();
    for (pid_t pid : clients_) {
      if (!ClientRuns(pid)) continue;
      ::kill(pid, SIGTERM);
      if (!WaitFor([this, pid] { return !ClientRuns(pid); }, 5000)) ::kill(pid, SIGKILL);
    }
  }

  std::vector<std::unique_ptr<Child>> launchers_;
  std::set<pid_t> clients_;
};

TEST_F(LauncherE2ETest, FirstRunInstallsAndStartsTheClient) {
  const RunResult run = RunToEnd();

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(InstalledBuild(), "100");
  EXPECT_TRUE(PathExists(AppFolder() + "/bin/larkspan-drive-ui"));
  EXPECT_FALSE(PathExists(AppFolder() + "_tmp"));
  EXPECT_TRUE(ClientRuns(ClientPid()));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[DEBUG] launcher("), 2) << "running, done";
  EXPECT_EQ(CountContaining(log, "user installation is ready"), 1);
  EXPECT_EQ(CountContaining(log, "[ERROR]"), 0);
}

// The plug-ins, like ROOT, are found from where the executable really is, not
// from the name it was started by.
TEST_F(LauncherE2ETest, StartedThroughALinkOrByBareNameFindsItsPlugins) {
  const std::string link_folder = base_.sub("elsewhere/bin");
  MakeDirs(link_folder);
  ASSERT_EQ(::symlink((root_ + "/bin/launcher").c_str(), (link_folder + "/larkspan-launcher").c_str()), 0);
  struct Row {
    const char* name;
    std::string program;
    std::string argv0;
  };
  const Row rows[] = {
      {"symbolic link in another folder", link_folder + "/larkspan-launcher", link_folder + "/larkspan-launcher"},
      {"bare name, as a shell finds it on PATH", root_ + "/bin/launcher", "launcher"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RunResult run = Finish(Launch(row.program, row.argv0));  // checks the "lib path" line
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(InstalledBuild(), "100");
  }
}

TEST_F(LauncherE2ETest, SecondRunHasNothingToDoAndShowsNoWindow) {
  ASSERT_EQ(RunToEnd().exit_code, 0);
  const pid_t client = ClientPid();
  ASSERT_TRUE(ClientRuns(client));

  Child* second = Launch();
  int window_sightings = 0;
  while (!second->Wait(0)) window_sightings += !WindowsNamed("Larkspan Drive").empty();
  const RunResult run = Finish(second);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(window_sightings, 0);
  EXPECT_EQ(CountContaining(Log(), "no need to upgrade"), 1);
  EXPECT_EQ(ClientPid(), client) << "the running client is left alone";
  EXPECT_TRUE(ClientRuns(client));
}

// The toolkit would show a progress dialog by itself after four seconds; a
// slow start with nothing to install must not bring it up.
TEST_F(LauncherE2ETest, SlowStartWithNothingToInstallShowsNoWindow) {
  ShipPackage(100, /*waiting_start=*/true);
  Child* first = Launch();
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  Release();
  ASSERT_EQ(Finish(first).exit_code, 0);
  ::unlink((home_ + "/e2e-release").c_str());
  ::unlink((home_ + "/e2e-start-waiting").c_str());

  Child* second = Launch();
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  int window_sightings = 0;
  WaitFor([&] { return (window_sightings += !WindowsNamed("Larkspan Drive").empty()) > 0; }, 5000);
  Release();
  const RunResult run = Finish(second);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(window_sightings, 0);
  EXPECT_EQ(CountContaining(Log(), "no need to upgrade"), 1);
}

// A start with nothing to install makes no window and so needs no font:
// asked to tell which configuration it loads (FC_DEBUG=1024), fontconfig
// says nothing then, neither at the start nor at the end of the toolkit,
// while the first start, which shows the dialog, loads it.
TEST_F(LauncherE2ETest, StartWithNothingToInstallLoadsNoFonts) {
  session_ = std::vector<std::string>{"DISPLAY=" + display_.name(), "QT_QPA_PLATFORM=xcb", "FC_DEBUG=1024"};
  const std::string loading = "Loading config file";
  const RunResult install = RunToEnd();
  ASSERT_EQ(install.exit_code, 0) << install.err;
  ASSERT_NE(install.out.find(loading), std::string::npos) << "the dialog's fonts went unnoticed: " << install.out;

  const RunResult start = RunToEnd();

  EXPECT_EQ(start.exit_code, 0) << start.err;
  EXPECT_EQ(CountContaining(Log(), "no need to upgrade"), 1);
  EXPECT_EQ(start.out.find(loading), std::string::npos) << start.out;
}

TEST_F(LauncherE2ETest, UpgradeReplacesTheRunningClient) {
  ASSERT_EQ(RunToEnd().exit_code, 0);
  const pid_t old_client = ClientPid();
  ASSERT_TRUE(ClientRuns(old_client));
  ShipPackage(101);

  const RunResult run = RunToEnd();

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(InstalledBuild(), "101");
  EXPECT_FALSE(ClientRuns(old_client));
  const pid_t new_client = ClientPid();
  EXPECT_NE(new_client, old_client);
  EXPECT_TRUE(ClientRuns(new_client));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "local appdata exist"), 1);
  EXPECT_EQ(CountContaining(log, "user installation is ready"), 2);
  EXPECT_FALSE(PathExists(AppFolder() + "_tmp"));
}

// The old copy comes back and its client starts before anyone answers the
// report, which stays until OK is clicked; where nothing can be seen the
// run ends as it did before.
struct FailureRow {
  const char* name;
  std::vector<std::string> locale;
  bool visible;        // an X session, or the offscreen platform
  const char* report;  // the log's record of what the user read
  const char* screenshot;
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }

class LauncherFailureE2ETest : public LauncherE2ETest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(LauncherFailureE2ETest, DamagedPackageRollsBackTheOldClientStartsAndTheUserIsTold) {
  const FailureRow& row = GetParam();
  locale_ = row.locale;
  ASSERT_EQ(RunToEnd().exit_code, 0);
  const pid_t old_client = ClientPid();
  WriteFile(AppFolder() + "/user-settings", "kept");
  ShipPackage(101, /*waiting_start=*/false, /*damaged=*/true);
  if (!row.visible) session_ = std::vector<std::string>{"DISPLAY=" + display_.name(), "QT_QPA_PLATFORM=offscreen"};

  Child* launcher = Launch();
  if (row.visible) {
    std::string dialog;
    ASSERT_TRUE(WaitFor([&] { return !FailureReportLine().empty() && !(dialog = MappedDialog()).empty(); }, 30000))
        << "no failure report";
    EXPECT_NE(FailureReportLine().find(row.report), std::string::npos) << FailureReportLine();
    // The client starts without waiting for the user.
    ASSERT_TRUE(WaitFor([&] { return ClientPid() != old_client && ClientRuns(ClientPid()); }, 30000));
    EXPECT_FALSE(launcher->Wait(1000)) << "the launcher ended without an answer";
    EXPECT_TRUE(WindowViewable(dialog.substr(0, dialog.find(' '))));
    if (*row.screenshot) {
      MakeDirs(LARKSPAN_E2E_ARTIFACTS);
      const std::string shot = std::string(LARKSPAN_E2E_ARTIFACTS) + "/" + row.screenshot;
      ASSERT_EQ(RunCommand("DISPLAY=" + display_.name() + " import -window " + dialog.substr(0, dialog.find(' ')) +
                           " " + ShellQuote(shot))
                    .status,
                0);
    }
    ClickOk(dialog);
    EXPECT_TRUE(launcher->Wait(10000)) << "OK did not end the launcher";
  }
  const RunResult run = Finish(launcher);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(InstalledBuild(), "100");
  EXPECT_EQ(ReadFile(AppFolder() + "/user-settings"), "kept") << "the old folder itself came back";
  EXPECT_FALSE(PathExists(AppFolder() + "_tmp"));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[ERROR] launcher("), 1);
  EXPECT_EQ(CountContaining(log, "Failed to upgrade package"), 1);
  EXPECT_EQ(CountContaining(log, "rollback to old installation"), 1);
  EXPECT_EQ(CountContaining(log, "told the user"), row.visible ? 1 : 0);
  EXPECT_FALSE(ClientRuns(old_client)) << "stopped before the attempt";
  EXPECT_TRUE(ClientRuns(ClientPid())) << "and started again afterwards";
  EXPECT_TRUE(WindowsNamed("Larkspan Drive").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, LauncherFailureE2ETest,
    ::testing::Values(
        FailureRow{"English",
                   {"LANG=C.UTF-8"},
                   true,
                   "(other failure): Larkspan Drive could not be upgraded. The previous version remains installed "
                   "and is being started.",
                   "launcher-dialog-failed.png"},
        FailureRow{"German",
                   {"LANG=de_DE.UTF-8"},
                   true,
                   "(other failure): Larkspan Drive konnte nicht aktualisiert werden. Die vorherige Version bleibt "
                   "installiert und wird gestartet.",
                   "launcher-dialog-failed-ger.png"},
        FailureRow{"Offscreen", {"LANG=C.UTF-8"}, false, "", ""}),
    [](const ::testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

// A package that does not fit on the disk of the home folder: the report
// says so, over the old copy that came back.
TEST_F(LauncherE2ETest, PackageThatDoesNotFitIsReportedAsOutOfSpace) {
  const testsupport::SmallFileSystem small_fs;
  if (small_fs.path().empty()) GTEST_SKIP() << "LARKSPAN_TEST_SMALL_FS names no small file system";
  std::unique_ptr<TempDir> small_home;
  {
    testsupport::ScopedEnv tmpdir("TMPDIR", small_fs.path());
    small_home = std::make_unique<TempDir>("home");
  }
  ASSERT_FALSE(small_home->path().empty());
  home_ = small_home->path();
  ShipPackage(100);
  ASSERT_EQ(RunToEnd().exit_code, 0);
  ASSERT_EQ(InstalledBuild(), "100");
  ASSERT_NO_FATAL_FAILURE(ShipLargePackage(101));

  Child* launcher = Launch();
  std::string dialog;
  ASSERT_TRUE(WaitFor([&] { return !FailureReportLine().empty() && !(dialog = MappedDialog()).empty(); }, 60000))
      << "no failure report";
  EXPECT_NE(FailureReportLine().find("(out of space): There is not enough space on the local disk for Larkspan "
                                     "Drive. The previous version remains installed and is being started."),
            std::string::npos)
      << FailureReportLine();
  ASSERT_TRUE(WaitFor([&] { return ClientRuns(ClientPid()); }, 30000)) << "the old client starts without an answer";
  EXPECT_FALSE(launcher->Wait(500));
  ClickOk(dialog);
  EXPECT_TRUE(launcher->Wait(10000)) << "OK did not end the launcher";
  const RunResult run = Finish(launcher);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(InstalledBuild(), "100");
  EXPECT_FALSE(PathExists(AppFolder() + "_tmp"));
  EXPECT_FALSE(PathExists(AppFolder() + ".installing"));
}

TEST_F(LauncherE2ETest, DialogIsShownWhileAnUpgradeRuns) {
  ShipPackage(100, /*waiting_start=*/true);
  Child* launcher = Launch();

  std::vector<std::string> windows;
  ASSERT_TRUE(WaitFor(
      [&] {
        windows = WindowsNamed("Larkspan Drive");
        return windows.size() == 1 && WindowViewable(windows[0].substr(0, windows[0].find(' ')));
      },
      30000))
      << "no window named \"Larkspan Drive\" was mapped";
  const std::string id = windows[0].substr(0, windows[0].find(' '));
  const std::string size = windows[0].substr(windows[0].find(' ') + 1);
  EXPECT_EQ(size.substr(0, size.find('x')), "400") << size;
  EXPECT_NE(RunCommand("DISPLAY=" + display_.name() + " xprop -id " + id + " _NET_WM_NAME").output.find("\"Larkspan Drive\""),
            std::string::npos);

  // The look of the dialog, for whoever reads the test's results.
  MakeDirs(LARKSPAN_E2E_ARTIFACTS);
  const std::string shot = std::string(LARKSPAN_E2E_ARTIFACTS) + "/launcher-dialog.png";
  ASSERT_EQ(RunCommand("DISPLAY=" + display_.name() + " import -window " + id + " " + ShellQuote(shot)).status, 0);
  EXPECT_EQ(RunCommand("identify -format %w " + ShellQuote(shot)).output, "400");

  // The unpacking may still run: wait for the start script, then the dialog
  // must still be up.
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  EXPECT_TRUE(WindowViewable(id)) << "the dialog stays up while the client starts";
  Release();
  const RunResult run = Finish(launcher);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(WindowsNamed("Larkspan Drive").empty());
}

TEST_F(LauncherE2ETest, SecondLauncherWhileTheFirstRunsEndsAtOnce) {
  ShipPackage(100, /*waiting_start=*/true);
  Child* first = Launch();
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));

  const RunResult second = RunToEnd();
  EXPECT_EQ(second.exit_code, 0) << second.err;
  EXPECT_TRUE(first->running());
  EXPECT_EQ(CountContaining(Log(), "[DEBUG] main("), 1);
  EXPECT_EQ(CountContaining(Log(), "app has already launched, return"), 1);

  Release();
  EXPECT_EQ(Finish(first).exit_code, 0);
  EXPECT_EQ(CountContaining(Log(), "app has already launched"), 1);
  EXPECT_EQ(CountContaining(Log(), "): running"), 1) << "the second did not run the job";
}

// A second session on the same home folder (ssh, su) is not kept out by the
// single-instance guard of the first; the lock in the home folder makes it
// wait for the installation, and then it only starts the client.
TEST_F(LauncherE2ETest, LauncherOfAnotherSessionWaitsForTheInstallation) {
  ASSERT_NO_FATAL_FAILURE(ShipLargePackage(100));
  Child* first = Launch();
  const std::string record = AppFolder() + ".installing";
  ASSERT_TRUE(WaitFor([&] { return ReadFile(record) == "step=unpack\n" && PathExists(AppFolder() + "/bin"); },
                      30000))
      << "the first launcher did not start unpacking";
  // Held half-way, so that the second surely comes while it unpacks.
  first->Signal(SIGSTOP);
  Child* second = Launch("", "", /*other_session=*/true);
  const bool waited = WaitFor([this] { return CountContaining(Log(), "another launcher is installing") == 1; },
                              30000);
  first->Signal(SIGCONT);
  EXPECT_TRUE(waited) << "the second launcher did not wait for the first";

  const RunResult second_run = Finish(second);
  const RunResult first_run = Finish(first);
  EXPECT_EQ(first_run.exit_code, 0) << first_run.err;
  EXPECT_EQ(second_run.exit_code, 0) << second_run.err;
  EXPECT_EQ(CountContaining(Log(), "extract package:"), 1) << "the second installed too";
  EXPECT_EQ(CountContaining(Log(), "last installation did not finish"), 0);
  ExpectCopyOfThePackage();
}

// No HOME and no passwd entry (a user id without an entry, made in a user
// namespace): nothing to install into, and nothing may land in "/".
TEST_F(LauncherE2ETest, WithoutAnyHomeFolderTheLauncherSaysSoAndEnds) {
  if (RunCommand("unshare -U --map-user=4000000 true 2>/dev/null").status != 0)
    GTEST_SKIP() << "user namespaces are not available here";
  ShipPackage(100);
  std::vector<std::string> env;
  for (const std::string& var : Environment())
    if (var.rfind("HOME=", 0) != 0) env.push_back(var);
  const std::string launcher = root_ + "/bin/launcher";
  Child run("/usr/bin/unshare", {"unshare", "-U", "--map-user=4000000", launcher}, env, base_.sub("nohome.out"),
            base_.sub("nohome.err"));
  ASSERT_TRUE(run.Wait(kRunTimeoutMs));
  EXPECT_EQ(run.exit_code(), 0);
  const std::string err = ReadFile(base_.sub("nohome.err"));
  EXPECT_NE(err.find("[ERROR] linux/linux-service("), std::string::npos) << err;
  EXPECT_NE(err.find("no home folder"), std::string::npos) << err;
  EXPECT_EQ(err.find("Failed to upgrade"), std::string::npos) << err;
  EXPECT_FALSE(PathExists(home_ + "/.Larkspan"));
}

// ---- What a real home folder and session hold ------------------------------

// A start script that cannot run: without its execute bit or missing, the
// copy counts as incomplete and is installed again in the same start; one
// that cannot be executed at all is reported.
TEST_F(LauncherE2ETest, StartScriptThatCannotRunIsInstalledAgainOrReported) {
  struct Case {
    const char* name;
    std::function<void(const std::string& script)> damage;
    const char* logged;  // null: the client runs again
  };
  const Case cases[] = {
      {"without_execute_bit", [](const std::string& script) { ::chmod(script.c_str(), 0644); }, nullptr},
      {"missing", [](const std::string& script) { std::remove(script.c_str()); }, nullptr},
      {"no_interpreter_line", [](const std::string& script) { WriteFile(script, "echo started\n", 0755); },
       "[ERROR] linux/linux-service("},
  };
  ShipPackage(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunToEnd().exit_code, 0);
    const pid_t first_client = ClientPid();
    c.damage(AppFolder() + "/package/start-stop");
    if (ClientRuns(first_client)) ::kill(first_client, SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !ClientRuns(first_client); }, 10000));

    const RunResult run = RunToEnd();
    EXPECT_EQ(run.exit_code, 0) << run.err;
    if (c.logged == nullptr) {
      EXPECT_TRUE(ClientRuns(ClientPid())) << "the client does not run";
    } else {
      const std::vector<std::string> log = Log();
      EXPECT_EQ(CountContaining(log, c.logged), 1);
      EXPECT_EQ(CountContaining(log, "cannot run start script"), 1);
    }
    RunCommand("rm -rf " + ShellQuote(home_) + " && mkdir " + ShellQuote(home_));
  }
}

// A start script that runs the client in the foreground: after 30 seconds
// the launcher goes, leaving the script running; the next start runs it again.
TEST_F(LauncherE2ETest, StartScriptThatNeverReturnsIsLeftRunning) {
  ShipPackage(100, /*waiting_start=*/true);
  const RunResult run = RunToEnd();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(WindowsNamed("Larkspan Drive").empty());
  const std::vector<std::string> log = Log();
  ASSERT_EQ(CountContaining(log, "still runs after 30 s, leaving it running"), 1);
  pid_t script = 0;
  for (const std::string& line : log) {
    const size_t at = line.find("(pid ");
    if (line.find("still runs after") != std::string::npos && at != std::string::npos)
      script = static_cast<pid_t>(std::atol(line.c_str() + at + 5));
  }
  EXPECT_TRUE(ProcessRuns(script, "start-stop")) << "the start script was stopped";

  Release();
  const RunResult next = RunToEnd();
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_EQ(StartScriptCalls().size(), 2u);
}

// A FIFO where the pid file, the level file or the log belongs would block a
// plain open forever.
TEST_F(LauncherE2ETest, FifosInPlaceOfItsFilesDoNotHoldTheLauncher) {
  ShipPackage(100);
  ASSERT_EQ(RunToEnd().exit_code, 0);
  ShipPackage(101);
  const std::string fifos[] = {home_ + "/.Larkspan/ui.pid", root_ + "/log/launcher.debug",
                               home_ + "/.Larkspan/log/launcher.log"};
  for (const std::string& fifo : fifos) {
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << fifo;
  }
  const RunResult run = RunToEnd();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(InstalledBuild(), "101");
  EXPECT_TRUE(ClientRuns(ClientPid()));
  // Said once, on standard error, where the messages then go.
  const size_t said = run.err.find("cannot use the log file");
  EXPECT_NE(said, std::string::npos) << run.err;
  EXPECT_EQ(said, run.err.rfind("cannot use the log file")) << run.err;
}

// One run under a strict umask must not leave folders and files that keep
// every later run from logging, installing and starting the client.
TEST_F(LauncherE2ETest, RunUnderAStrictUmaskLeavesLaterRunsWorking) {
  ShipPackage(100);
  Child strict("/bin/sh", {"sh", "-c", "umask 0277 && exec \"$0\"", root_ + "/bin/launcher"}, Environment(),
               base_.sub("strict.out"), base_.sub("strict.err"));
  // Its installation may fail, and then the report waits for OK.
  ASSERT_TRUE(ClickOkUntilItEnds(&strict));
  EXPECT_EQ(strict.exit_code(), 0);
  ClientPid();  // so that it is stopped at the end

  ShipPackage(101);
  Child usual("/bin/sh", {"sh", "-c", "umask 022 && exec \"$0\"", root_ + "/bin/launcher"}, Environment(),
              base_.sub("usual.out"), base_.sub("usual.err"));
  ASSERT_TRUE(usual.Wait(kRunTimeoutMs));
  EXPECT_EQ(usual.exit_code(), 0) << ReadFile(base_.sub("usual.err"));
  EXPECT_EQ(CountContaining(Log(), "): running"), 2) << "the later run did not log";
  EXPECT_EQ(InstalledBuild(), "101");
  EXPECT_TRUE(ClientRuns(ClientPid()));
}

// Standard output a pipe nobody reads: the launcher's first line must not
// end it, and the start script must get SIGPIPE's default action back.
TEST_F(LauncherE2ETest, StandardOutputWithoutAReaderChangesNothing) {
  ShipPackage(100);
  Repack(root_ + "/package/larkspan.kpk", "-z", [](const std::string& stage) {
    ASSERT_EQ(::rename((stage + "/package/start-stop").c_str(), (stage + "/package/start-stop.orig").c_str()), 0);
    WriteFile(stage + "/package/start-stop",
              "#!/bin/sh\ngrep SigIgn /proc/$$/status >\"$HOME/e2e-sigign\"\n"
              "exec \"$(dirname \"$0\")/start-stop.orig\" \"$@\"\n",
              0755);
  });
  // python3 ignores SIGPIPE itself; the launcher gets the default action.
  const char kDeadPipe[] =
      "import os, signal, sys\n"
      "signal.signal(signal.SIGPIPE, signal.SIG_DFL)\n"
      "r, w = os.pipe()\n"
      "os.close(r)\n"
      "os.dup2(w, 1)\n"
      "os.execv(sys.argv[1], sys.argv[1:])\n";
  Child run("/usr/bin/python3", {"python3", "-c", kDeadPipe, root_ + "/bin/launcher"}, Environment(),
            base_.sub("pipe.out"), base_.sub("pipe.err"));
  ASSERT_TRUE(run.Wait(kRunTimeoutMs));
  EXPECT_EQ(run.exit_code(), 0) << ReadFile(base_.sub("pipe.err"));
  EXPECT_EQ(InstalledBuild(), "100");
  EXPECT_TRUE(ClientRuns(ClientPid()));
  const std::string sig_ign = ReadFile(home_ + "/e2e-sigign");
  ASSERT_EQ(sig_ign.rfind("SigIgn:", 0), 0u) << sig_ign;
  const unsigned long long ignored = std::stoull(sig_ign.substr(7), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << "the start script ignores SIGPIPE";
}

// Users move large folders to another disk and link them back: the upgrade
// happens where the copy lies, and the link stays.
TEST_F(LauncherE2ETest, CopyLinkedFromAnotherFolderIsUpgradedWhereItLies) {
  ShipPackage(100);
  ASSERT_EQ(RunToEnd().exit_code, 0);
  const std::string elsewhere = base_.sub("other-disk");
  MakeDirs(elsewhere);
  ASSERT_EQ(::rename(AppFolder().c_str(), (elsewhere + "/Larkspan.app").c_str()), 0);
  ASSERT_EQ(::symlink((elsewhere + "/Larkspan.app").c_str(), AppFolder().c_str()), 0);

  ShipPackage(101);
  const RunResult run = RunToEnd();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  struct stat st;
  ASSERT_EQ(::lstat(AppFolder().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
  EXPECT_EQ(InstalledBuild(), "101");
  EXPECT_TRUE(CopyMatchesPackage());
  for (const std::string& folder : {home_ + "/.Larkspan", elsewhere}) {
    const std::string left = RunCommand("ls -a " + ShellQuote(folder)).output;
    EXPECT_EQ(left.find("_tmp"), std::string::npos) << folder << ": " << left;
  }
  EXPECT_TRUE(ClientRuns(ClientPid()));
}

// sudo keeping HOME: root must not leave its files in the user's home
// folder, nor start the client as root.
TEST_F(LauncherE2ETest, RootWithTheHomeFolderOfAUserWritesAndStartsNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the launcher as root in a user's home folder";
  ShipPackage(100);
  ASSERT_EQ(::chown(home_.c_str(), 65534, 65534), 0);
  const RunResult run = RunToEnd();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.err.find("home folder of another user"), std::string::npos) << run.err;
  EXPECT_EQ(RunCommand("find " + ShellQuote(home_) + " -uid 0").output, "");
  EXPECT_FALSE(PathExists(home_ + "/.Larkspan"));
}

TEST_F(LauncherE2ETest, KilledLauncherDoesNotBlockTheNext) {
  ShipPackage(100, /*waiting_start=*/true);
  Child* first = Launch();
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  first->Signal(SIGKILL);
  ASSERT_TRUE(first->Wait(10000));
  EXPECT_EQ(first->exit_code(), 128 + SIGKILL);
  first->SignalGroup(SIGKILL);  // its start script, orphaned

  Release();
  const RunResult next = RunToEnd();
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_EQ(CountContaining(Log(), "app has already launched"), 0);
  EXPECT_EQ(CountContaining(Log(), "): running"), 2);
  EXPECT_TRUE(ClientRuns(ClientPid()));
}

TEST_F(LauncherE2ETest, UserFolderBeingAFileStillRunsTheJob) {
  WriteFile(home_ + "/.Larkspan", "not a folder");

  // Without a log file nothing says when the report is up.
  Child* launcher = Launch();
  EXPECT_TRUE(ClickOkUntilItEnds(launcher)) << "the failure report did not end on OK";
  const RunResult run = Finish(launcher);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(home_ + "/.Larkspan"), "not a folder");
  // Without a log file the logger writes warnings and errors to stderr: the
  // job ran, and its installation failed.
  EXPECT_NE(run.err.find("Failed to upgrade package"), std::string::npos) << run.err;
}

// --- Sessions other than a plain X one ---------------------------------------

// Common advice for Wayland sessions, left in a profile, meets an X session:
// the dialog comes up on X instead of the launcher aborting.
TEST_F(LauncherE2ETest, StaleWaylandSettingInAnXSessionShowsTheDialogOnX) {
  session_ = std::vector<std::string>{"DISPLAY=" + display_.name(), "QT_QPA_PLATFORM=wayland"};
  ShipPackage(100, /*waiting_start=*/true);
  Child* launcher = Launch();

  EXPECT_TRUE(WaitFor(
      [this] {
        const std::vector<std::string> windows = WindowsNamed("Larkspan Drive");
        return windows.size() == 1 && WindowViewable(windows[0].substr(0, windows[0].find(' ')));
      },
      30000))
      << "no dialog was mapped on the X display";
  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  Release();
  const RunResult run = Finish(launcher);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(CopyMatchesPackage());
  EXPECT_TRUE(ClientRuns(ClientPid()));
  EXPECT_EQ(StartScriptCalls(), (std::vector<std::string>{"start QT_QPA_PLATFORM=wayland"}))
      << "the client gets the session's own setting";
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[NOTE] main("), 1);
  EXPECT_EQ(CountContaining(log, "Qt platform 'xcb' used, since the asked-for platform 'wayland' could not be opened"), 1);
  EXPECT_EQ(CountContaining(log, "[ERROR]"), 0);
}

// A text console, an ssh login, an autostart without the session's
// environment: no dialog, but the copy is installed and the client started.
TEST_F(LauncherE2ETest, NoDisplayAtAllStillInstallsAndStartsTheClient) {
  session_ = std::vector<std::string>{};
  ShipPackage(100, /*waiting_start=*/true);
  Release();  // nobody to wait for

  const RunResult run = RunToEnd();

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(CopyMatchesPackage());
  EXPECT_TRUE(ClientRuns(ClientPid()));
  EXPECT_EQ(StartScriptCalls(), (std::vector<std::string>{"start QT_QPA_PLATFORM=<unset>"}));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[NOTE] main("), 1);
  EXPECT_EQ(CountContaining(log,
                            "Qt platform 'offscreen' used, since no display was found (DISPLAY and WAYLAND_DISPLAY "
                            "are unset): no dialog is shown"),
            1);
  EXPECT_EQ(CountContaining(log, "user installation is ready"), 1);
  EXPECT_EQ(CountContaining(log, "[ERROR]"), 0);
}

// A Wayland session without XWayland, on a real compositor.
TEST_F(LauncherE2ETest, WaylandSessionWithoutXGetsANativeDialog) {
  const e2e::HeadlessCompositor weston(runtime_dir_, "larkspan-wayland", base_.sub("weston.log"));
  if (!weston.ok()) GTEST_SKIP() << weston.error();
  session_ = std::vector<std::string>{"WAYLAND_DISPLAY=larkspan-wayland"};

  const RunResult run = RunToEnd();

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(CopyMatchesPackage());
  EXPECT_TRUE(ClientRuns(ClientPid()));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[INFO] main("), 1);
  EXPECT_EQ(CountContaining(log, "Qt platform 'wayland' used"), 1);
  EXPECT_EQ(CountContaining(log, "[NOTE] main("), 0);
  EXPECT_EQ(CountContaining(log, "user installation is ready"), 1);
  EXPECT_EQ(CountContaining(log, "[ERROR]"), 0);
}

// A session whose locale has no UTF-8 character set: "C", none at all, or
// one that the machine may not have installed (setlocale then keeps "C").
// Entry names that the package declares UTF-8 are still written as they are
// stored, and the dialog's language still follows the session's locale.
struct LocaleRow {
  const char* name;
  std::vector<std::string> locale;  // the locale variables of the session
  const char* bsdtar_format;        // how the package is packed
  const char* language;             // the catalogue the launcher picks
};
void PrintTo(const LocaleRow& row, std::ostream* os) { *os << row.name; }

class LauncherLocaleE2ETest : public LauncherE2ETest, public ::testing::WithParamInterface<LocaleRow> {};

TEST_P(LauncherLocaleE2ETest, PackageWithNonAsciiNamesInstallsCompletely) {
  const std::vector<std::pair<std::string, std::string>> files{
      {"share/données/fichier-é.txt", "é\n"},
      {"share/漢字/漢.txt", "漢\n"},
  };
  ShipPackage(100);
  Repack(root_ + "/package/larkspan.kpk", GetParam().bsdtar_format, [&](const std::string& stage) {
    for (const auto& [name, content] : files) WriteFile(stage + "/" + name, content);
  });
  locale_ = GetParam().locale;

  const RunResult run = RunToEnd();

  EXPECT_EQ(run.exit_code, 0) << run.err;
  for (const auto& [name, content] : files) EXPECT_EQ(ReadFile(AppFolder() + "/" + name), content) << name;
  EXPECT_EQ(InstalledBuild(), "100");
  EXPECT_TRUE(ClientRuns(ClientPid()));
  const std::vector<std::string> log = Log();
  EXPECT_EQ(CountContaining(log, "[ERROR]"), 0);
  EXPECT_EQ(CountContaining(log, "user installation is ready"), 1);
  EXPECT_EQ(CountContaining(log, std::string("gives the language '") + GetParam().language + "'"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, LauncherLocaleE2ETest,
    ::testing::Values(LocaleRow{"C_TarGz", {"LANG=C"}, "--format pax -z", "enu"},
                      LocaleRow{"NoLocale_Zip", {}, "--format zip", "enu"},
                      LocaleRow{"German_TarGz", {"LANG=de_DE.UTF-8"}, "--format pax -z", "ger"},
                      LocaleRow{"German_Zip", {"LANG=de_DE.UTF-8"}, "--format zip", "ger"}),
    [](const ::testing::TestParamInfo<LocaleRow>& info) { return std::string(info.param.name); });

// --- Under a window manager -------------------------------------------------

const char kProgramName[] = "larkspan-drive-launcher";

class LauncherUnderWindowManagerTest : public LauncherE2ETest {
 protected:
  void SetUp() override {
    LauncherE2ETest::SetUp();
    if (HasFatalFailure()) return;
    // Openbox answers as a window manager before it takes on new windows; it
    // runs its start-up command once it does.
    const std::string ready = base_.sub("openbox-ready");
    window_manager_ = std::make_unique<Child>(
        "/usr/bin/openbox", std::vector<std::string>{"openbox", "--sm-disable", "--startup", "touch " + ready}, Tools(),
        base_.sub("openbox.out"), base_.sub("openbox.err"));
    ASSERT_TRUE(WaitFor([&] { return PathExists(ready); }, 20000))
        << "openbox did not come up (scripts/install-deps installs it): " << ReadFile(base_.sub("openbox.err"));
  }

  // The environment of the tools the test runs on the display.
  std::vector<std::string> Tools() const {
    return {"PATH=/usr/bin:/bin", "HOME=" + home_, "DISPLAY=" + display_.name()};
  }

  e2e::CommandResult OnDisplay(const std::string& command) const {
    return RunCommand("DISPLAY=" + display_.name() + "; export DISPLAY; " + command);
  }

  // A window the user is typing in: it has the keyboard focus. Returns its
  // id, "" when it could not be made.
  std::string OpenTypingWindow() {
    typing_window_ = std::make_unique<Child>("/usr/bin/xlogo", std::vector<std::string>{"xlogo"}, Tools(),
                                             "/dev/null", base_.sub("xlogo.err"));
    std::string id;
    const bool focused = WaitFor(
        [&] {
          id = OnDisplay("xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1").output;
          if (id.empty()) return false;
          // Asked before the window manager has taken the window on, the
          // request is lost: ask again until it holds.
          OnDisplay("xdotool windowactivate " + id + " 2>/dev/null");
          return WaitFor([&] { return FocusedWindow() == id; }, 1000);
        },
        30000);
    return focused ? id : "";
  }

  std::string FocusedWindow() const { return OnDisplay("xdotool getwindowfocus 2>/dev/null").output; }

  // The id of the mapped dialog, "" when none came up within 30 s.
  std::string WaitForDialog() const {
    std::string id;
    WaitFor(
        [&] {
          const std::vector<std::string> windows = WindowsNamed("Larkspan Drive");
          if (windows.size() != 1) return false;
          id = windows[0].substr(0, windows[0].find(' '));
          return WindowViewable(id);
        },
        30000);
    return WindowViewable(id) ? id : "";
  }

  // "WIDTHxHEIGHT" of a window, as xwininfo gives it.
  std::string WindowSize(const std::string& id) const {
    const std::string info = OnDisplay("xwininfo -id " + id + " 2>/dev/null").output;
    const auto field = [&info](const std::string& name) {
      const size_t at = info.find(name + ": ");
      return at == std::string::npos ? std::string("?") : info.substr(at + name.size() + 2, info.find('\n', at) - at - name.size() - 2);
    };
    return field("Width") + "x" + field("Height");
  }

  std::string Property(const std::string& id, const std::string& name) const {
    return OnDisplay("xprop -id " + id + " " + name).output;
  }

  // Saves the dialog as an artifact of the test run.
  void Screenshot(const std::string& id, const std::string& file) const {
    MakeDirs(LARKSPAN_E2E_ARTIFACTS);
    const std::string shot = std::string(LARKSPAN_E2E_ARTIFACTS) + "/" + file;
    ASSERT_EQ(OnDisplay("import -window " + id + " " + ShellQuote(shot)).status, 0);
    EXPECT_EQ(RunCommand("identify -format %w " + ShellQuote(shot)).output, "400");
  }

  void FinishInstallation(Child* launcher) {
    Release();
    const RunResult run = Finish(launcher);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(CopyMatchesPackage());
    EXPECT_TRUE(ClientRuns(ClientPid()));
  }

 private:
  std::unique_ptr<Child> window_manager_;
  std::unique_ptr<Child> typing_window_;
};

TEST_F(LauncherUnderWindowManagerTest, DialogIsAFixedDialogWindowThatLeavesTheFocusAlone) {
  const std::string typing = OpenTypingWindow();
  ASSERT_FALSE(typing.empty()) << "no window to type in could be focused: " << ReadFile(base_.sub("openbox.err"))
                               << ReadFile(base_.sub("xlogo.err"));
  ShipPackage(100, /*waiting_start=*/true);
  Child* launcher = Launch();

  const std::string dialog = WaitForDialog();
  ASSERT_FALSE(dialog.empty()) << "no dialog was mapped";
  EXPECT_NE(Property(dialog, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos)
      << Property(dialog, "_NET_WM_WINDOW_TYPE");
  EXPECT_NE(Property(dialog, "WM_CLASS").find("\"" + std::string(kProgramName) + "\""), std::string::npos)
      << Property(dialog, "WM_CLASS");
  EXPECT_FALSE(WaitFor([&] { return FocusedWindow() != typing; }, 1000))
      << "the focus went from " << typing << " to " << FocusedWindow();

  const std::string size = WindowSize(dialog);
  EXPECT_EQ(size.substr(0, size.find('x')), "400");
  ASSERT_EQ(OnDisplay("wmctrl -i -r " + dialog + " -b add,maximized_vert,maximized_horz").status, 0);
  EXPECT_FALSE(WaitFor([&] { return WindowSize(dialog) != size; }, 1000)) << size << " became " << WindowSize(dialog);

  ASSERT_TRUE(WaitFor([this] { return StartScriptWaiting(); }, 30000));
  EXPECT_TRUE(WindowViewable(dialog)) << "the dialog stays up while the client starts";
  FinishInstallation(launcher);
}

// A desktop that scales fonts only (Xft.dpi: 192): the dialog grows in height
// for the Italian text, and stays 400 wide.
TEST_F(LauncherUnderWindowManagerTest, ItalianDialogGrowsWithTheFontDpi) {
  locale_ = {"LANG=it_IT.UTF-8"};
  struct Row {
    const char* name;
    const char* dpi;  // Xft.dpi, "" for the server's default
    int build;
  };
  std::string previous_height;
  for (const Row& row : {Row{"default font DPI", "", 100}, Row{"Xft.dpi 192", "192", 101}}) {
    SCOPED_TRACE(row.name);
    if (*row.dpi) {
      ASSERT_EQ(OnDisplay("echo 'Xft.dpi: " + std::string(row.dpi) + "' | xrdb -merge").status, 0);
    }
    ShipPackage(row.build, /*waiting_start=*/true);
    ::unlink((home_ + "/e2e-release").c_str());
    Child* launcher = Launch();
    const std::string dialog = WaitForDialog();
    ASSERT_FALSE(dialog.empty()) << "no dialog was mapped";
    const std::string size = WindowSize(dialog);
    EXPECT_EQ(size.substr(0, size.find('x')), "400");
    const std::string height = size.substr(size.find('x') + 1);
    if (!previous_height.empty()) {
      EXPECT_GT(std::stoi(height), std::stoi(previous_height)) << "the font grew";
    }
    previous_height = height;
    if (*row.dpi) Screenshot(dialog, "launcher-dialog-ita-dpi192.png");
    FinishInstallation(launcher);
  }
}

}  // namespace
