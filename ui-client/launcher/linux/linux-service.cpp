#include "linux/linux-service.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config.h"
#include "file/file-op.h"
#include "log.h"
#include "unique_handles.h"

namespace {

const char* const kComponent = "service_debug";
const int kLifeTests = 5;

// A build number as atoi reads it (leading blanks, a sign, the digits up to
// the first other character; no digits give 0), clamped to the range of int
// instead of overflowing.
int BuildNumber(const ustring& text) {
  if (text.empty()) {
    return 0;
  }
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) {
    return INT_MAX;
  }
  if (value < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(value);
}

// Reads a process id the way atol does, but accepts only a number that names
// a single process: kill() with 0 or a negative value would signal a whole
// process group or every process of the user, and a value beyond pid_t
// would wrap to one of those.
bool ParsePid(const ustring& text, pid_t* pid) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE || value <= 0 ||
      value > std::numeric_limits<pid_t>::max()) {
    return false;
  }
  *pid = static_cast<pid_t>(value);
  return true;
}

std::string ProcPath(pid_t pid) {
  return "/proc/" + std::to_string(static_cast<long>(pid));
}

// Whole content of a file below /proc; empty when it cannot be read.
std::string ReadProcFile(const std::string& path) {
  std::string content;
  UniqueFile file(std::fopen(path.c_str(), "re"));
  if (!file) return content;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0) content.append(buffer, n);
  return content;
}

// Whether the process has ended: no such process, or a zombie that nobody
// has reaped yet (it still answers kill(pid, 0) but will never run again).
bool ProcessEnded(pid_t pid) {
  // "pid (name) state ...": the name may hold blanks and ")".
  const std::string stat = ReadProcFile(ProcPath(pid) + "/stat");
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) return true;
  const char state = stat[name_end + 2];
  return state == 'Z' || state == 'X';
}

// Whether path, made canonical, is real_program.
bool IsProgram(const ustring& real_program, const std::string& path) {
  ustring real_path = path.c_str();
  return FSGetRealPath(real_path) == 0 && real_path == real_program;
}

// Whether the process runs the client program: its executable is the
// program, or it is an interpreter running the program as its script (the
// first argument after the interpreter's options). A relative script path
// counts from the process's own working folder. Another program that merely
// has a file of the copy open or named among its arguments (tail -f INFO, an
// editor) is not the client; nor is what cannot be read (another user's).
bool RunsProgram(pid_t pid, const ustring& real_program) {
  const std::string proc = ProcPath(pid);
  if (IsProgram(real_program, proc + "/exe")) return true;
  const std::string cmdline = ReadProcFile(proc + "/cmdline");
  size_t start = cmdline.find('\0');  // past the interpreter itself
  while (start != std::string::npos && start + 1 < cmdline.size()) {
    ++start;
    const size_t end = std::min(cmdline.find('\0', start), cmdline.size());
    const std::string arg = cmdline.substr(start, end - start);
    start = end;
    if (arg.empty() || arg[0] == '-') continue;
    return IsProgram(real_program, arg[0] == '/' ? arg : proc + "/cwd/" + arg);
  }
  return false;
}

enum class PidOwner { kNone, kClient, kOther };

// Who the pid file's process is: none (ended), the user's client (running
// the copy's program), or another program that took over the number of a
// client gone long ago.
PidOwner IdentifyProcess(pid_t pid, const ustring& app_dir) {
  if (ProcessEnded(pid)) return PidOwner::kNone;
  ustring real_program = app_dir + "/" + "bin" + "/" + "larkspan-drive-ui";
  if (FSGetRealPath(real_program) != 0) return PidOwner::kOther;  // no program to run
  return RunsProgram(pid, real_program) ? PidOwner::kClient : PidOwner::kOther;
}

// Whether the process is certainly gone or has ended as a zombie; other
// failures of the test (no permission) count as still running.
bool ProcessGone(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  return ProcessEnded(pid);
}

// The client's process, through a pidfd where the kernel offers them: a
// pidfd keeps naming the process it was opened for, while its number may be
// reused by another program as soon as the client has ended. Elsewhere
// (ENOSYS) the number is used, as it always was. The system calls are made
// directly: the C library's wrappers are missing from older releases.
class ClientProcess {
 public:
  explicit ClientProcess(pid_t pid) : pid_(pid), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {
    open_errno_ = pidfd_.valid() ? 0 : errno;
    if (!pidfd_.valid() && open_errno_ != ESRCH) {
      Logger::LogMsg(Logger::L_DEBUG, kComponent,
                     "[DEBUG] linux/linux-service(%d): pidfd_open: %s, signalling pid %ld by "
                     "number\n",
                     __LINE__, strerror(open_errno_), static_cast<long>(pid));
    }
  }

  // No such process when the pidfd was to be opened.
  bool Vanished() const { return open_errno_ == ESRCH; }

  // kill(2) for the process: 0, or -1 with errno set.
  int Signal(int sig) {
    if (pidfd_.valid()) {
      return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd_.get(), sig, nullptr, 0));
    }
    return kill(pid_, sig);
  }

  // Whether what was found at the pid's number (in /proc) was this process:
  // it is, while the process the pidfd names has not been reaped.
  bool StillThere() { return Signal(0) == 0 || errno != ESRCH; }

  // Waits up to a second for the process to end; true once it has (a zombie
  // counts as ended). A test that fails for another reason than ESRCH counts
  // as still running.
  bool WaitForEnd() {
    if (!pidfd_.valid()) {
      if (ProcessGone(pid_)) return true;
      sleep(1);
      return false;
    }
    pollfd ended = {pidfd_.get(), POLLIN, 0};
    int ready;
    do {
      ready = poll(&ended, 1, 1000);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
  }

 private:
  pid_t pid_;
  UniqueFd pidfd_;
  int open_errno_;
};

// Starts the start script with the one argument "start": 0 with its pid,
// or the error of the start. Its standard input is /dev/null and it
// inherits no descriptor beyond 0 to 2, so neither it nor the client it
// starts holds a file of the launcher's (the log, a lock) or waits on the
// launcher's input. It gets an empty signal mask and the default action for
// SIGPIPE, which the launcher ignores. Program and argument go separately,
// so a HOME holding blanks works.
int SpawnStartScript(const ustring& script, pid_t* pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char* const argv[] = {const_cast<char*>(script.c_str()), const_cast<char*>("start"), nullptr};
  const int rc = posix_spawn(pid, script.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

// Waits up to limit_s seconds for the child to end and reaps it; true with
// its wait status when it did. Every launcher run waits here, mostly for a
// script that ends within milliseconds: a pidfd wakes the wait the moment the
// child ends. Without pidfds (ENOSYS) it looks again every 20 ms.
bool WaitForChild(pid_t pid, int limit_s, int* status) {
  using std::chrono::milliseconds;
  const UniqueFd pidfd(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_s);
  for (;;) {
    const pid_t ended = waitpid(pid, status, WNOHANG);
    if (ended == pid) return true;
    if (ended < 0 && errno != EINTR) return false;
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (pidfd.valid()) {
      pollfd ended_fd = {pidfd.get(), POLLIN, 0};
      poll(&ended_fd, 1, static_cast<int>(left.count()));  // EINTR: looked at again above
    } else {
      std::this_thread::sleep_for(std::min(left, milliseconds(20)));
    }
  }
}

// Whether the file system holding path forbids running programs from it.
bool OnNoexecFileSystem(const ustring& path) {
  struct statvfs fs;
  return statvfs(path.c_str(), &fs) == 0 && (fs.f_flag & ST_NOEXEC) != 0;
}

}  // namespace

LinuxService::LinuxService() {
  timeout = 10000;
  per_user_install_path = GetUserLarkspanAppInstallPath();
}

LinuxService::~LinuxService() = default;

LinuxService* LinuxService::GetInstace() {
  static LinuxService instance;
  return &instance;
}

bool LinuxService::PerUserBinPathExist() {
  const ustring program = per_user_install_path + "/" + "bin" + "/" + "larkspan-drive-ui";
  return access(program.c_str(), F_OK) == 0;
}

bool LinuxService::ClientInstalled() { return PerUserBinPathExist(); }

void LinuxService::StopService() {
  const ustring pid_file = GetUserLarkspanInstallPath() + "/ui.pid";
  Config config;
  if (!IsFileExist(pid_file, false)) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent,
                   "[DEBUG] linux/linux-service(%d): pid file '%s' does not exist, no need to "
                   "terminate\n",
                   __LINE__, pid_file.c_str());
    return;
  }
  if (config.read(pid_file) < 0) {
    Logger::LogMsg(Logger::L_NOTICE, kComponent,
                   "[NOTE] linux/linux-service(%d): Failed to read pid file '%s', not exist ?\n",
                   __LINE__, pid_file.c_str());
    return;
  }
  const ustring pid_text = config["pid"];
  pid_t pid = 0;
  if (!ParsePid(pid_text, &pid)) {
    Logger::LogMsg(Logger::L_NOTICE, kComponent,
                   "[NOTE] linux/linux-service(%d): pid file '%s' holds no valid pid ('%s'), "
                   "nothing to terminate\n",
                   __LINE__, pid_file.c_str(), pid_text.c_str());
    return;
  }
  ClientProcess client(pid);
  if (client.Vanished()) {
    return;
  }
  // A stale pid file's number may since belong to any program of the user.
  switch (IdentifyProcess(pid, per_user_install_path)) {
    case PidOwner::kNone:
      return;
    case PidOwner::kOther:
      Logger::LogMsg(Logger::L_NOTICE, kComponent,
                     "[NOTE] linux/linux-service(%d): pid %ld is not the client, nothing to "
                     "terminate\n",
                     __LINE__, static_cast<long>(pid));
      return;
    case PidOwner::kClient:
      break;
  }
  if (!client.StillThere()) {
    return;
  }

  if (client.Signal(SIGTERM) != 0) {
    const int err = errno;
    if (err == ESRCH) {
      return;
    }
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] linux/linux-service(%d): kill: %s (%d)\n",
                   __LINE__, strerror(err), err);
  }
  for (int i = 0; i < kLifeTests; ++i) {
    if (client.WaitForEnd()) {
      return;
    }
  }
  client.Signal(SIGKILL);
}

bool LinuxService::StartScriptPresent() {
  struct stat st;
  const ustring script = per_user_install_path + "/package/start-stop";
  return stat(script.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) != 0;
}

int LinuxService::HandlePackageUpgrade() {
  // A package that cannot be unpacked must not cost the user the running
  // client: look at it before anything is stopped or moved. An installation
  // that died half-way is repaired all the same (PrepareUserEnv's first step).
  if (!HasInstallRecord() && !PackageUsable()) {
    return -1;
  }
  if (PerUserBinPathExist()) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent,
                   "[DEBUG] linux/linux-service(%d): local appdata exist\n", __LINE__);
    StopService();
  }
  return PrepareUserEnv();
}

int LinuxService::LaunchPerUserBin() {
  if (per_user_install_path.empty()) return 0;  // no home folder, no copy
  const ustring script = per_user_install_path + "/package/start-stop";
  if (OnNoexecFileSystem(script)) {
    Logger::LogMsg(Logger::L_ERR, kComponent,
                   "[ERROR] linux/linux-service(%d): '%s' lies on a file system mounted noexec: "
                   "the client cannot run from this home folder\n",
                   __LINE__, script.c_str());
    return 0;
  }
  pid_t pid = -1;
  const int rc = SpawnStartScript(script, &pid);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent,
                   "[ERROR] linux/linux-service(%d): cannot run start script '%s': %s\n", __LINE__,
                   script.c_str(), strerror(rc));
    return 0;
  }
  int status = 0;
  if (!WaitForChild(pid, start_script_wait_s, &status)) {
    // It runs the client in the foreground, say: the launcher must not stay
    // (its dialog up, its guard held) for the client's whole life.
    Logger::LogMsg(Logger::L_WARNING, kComponent,
                   "[WARNING] linux/linux-service(%d): start script '%s' (pid %ld) still runs "
                   "after %d s, leaving it running\n",
                   __LINE__, script.c_str(), static_cast<long>(pid), start_script_wait_s);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Logger::LogMsg(Logger::L_WARNING, kComponent,
                   "[WARNING] linux/linux-service(%d): start script '%s' failed (wait status "
                   "%d)\n",
                   __LINE__, script.c_str(), status);
  }
  return 0;
}

void LinuxService::PostUpgrade() {
  // The installation is over; the client may run long after the launcher.
  UnlockInstallation();
  LaunchPerUserBin();
}

void LinuxService::LoadTargetVerInfo() {
  Service::LoadTargetVersion();
}

void LinuxService::LoadSourceVerInfo() {
  Service::LoadSourceVersion();
}

void LinuxService::PreUpgrade() {
  // From the reading of the versions to the end of the installation: a
  // launcher that waited here then finds the copy current.
  LockInstallation();
  ResolveLinkedCopy();
  LoadTargetVerInfo();
  LoadSourceVerInfo();
  Logger::LogMsg(Logger::L_DEBUG, kComponent,
                 "[DEBUG] linux/linux-service(%d): Source version: ('%s', '%s')\n", __LINE__,
                 source_version.build_version.c_str(), source_version.icon_overlay_version.c_str());
  Logger::LogMsg(Logger::L_DEBUG, kComponent,
                 "[DEBUG] linux/linux-service(%d): Target version: ('%s', '%s')\n", __LINE__,
                 target_version.build_version.c_str(), target_version.icon_overlay_version.c_str());
}

bool LinuxService::IsNeedUpgrade() {
  if (per_user_install_path.empty()) {
    Logger::LogMsg(Logger::L_ERR, kComponent,
                   "[ERROR] linux/linux-service(%d): no home folder (HOME is unset and the user "
                   "has no passwd entry), nothing to install or start\n",
                   __LINE__);
    return false;
  }
  const int source = BuildNumber(source_version.build_version);
  const int target = BuildNumber(target_version.build_version);
  Logger::LogMsg(Logger::L_DEBUG, kComponent,
                 "[DEBUG] linux/linux-service(%d): source version = %d, target version = %d\n",
                 __LINE__, source, target);
  bool need = target > source;
  // A run that died while installing may have left a partial copy whose
  // version looks current.
  if (FindUnfinishedInstallation()) {
    need = true;
  }
  // A missing program, or a start script that cannot be run, means an
  // incomplete copy, whatever its version says.
  if (!PerUserBinPathExist() || !StartScriptPresent()) {
    need = true;
  }
  return need;
}
