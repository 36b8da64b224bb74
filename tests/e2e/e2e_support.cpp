/*
 * Helpers for end-to-end tests that start real programs: running a shell command and collecting
 * its output and exit code, quoting text for the shell, starting an Xvfb virtual display, spawning
 * a child with redirected output in its own process group, starting a headless weston compositor
 * and searching a process's command line. Children are started with posix_spawn, and the classes
 * signal and reap what they started in their destructors. HeadlessCompositor builds on RunCommand
 * and Child, and every wait status passes through ExitCodeOf.
 */
#include "e2e_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

extern char** environ;

namespace e2e {

namespace {

struct PipeCloser {
  // Deleter so an early return still closes the pipe and waits for the shell.
  void operator()(FILE* f) const noexcept { ::pclose(f); }
};

// Owns one descriptor and closes it on Reset or destruction; copying is deleted so no two owners
// close the same number.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The pointers borrow the strings' storage and a trailing null ends the list as exec expects;
// callers use the result within one full expression, so the temporary lives through the spawn
// call.
std::vector<char*> CStrings(const std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

// Shell-style status: a normal exit gives its code, death by signal gives 128 plus its number
// (SIGKILL, 9, gives 137), anything else -1.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  std::unique_ptr<FILE, PipeCloser> pipe(::popen(command.c_str(), "r"));
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) result.output.append(buffer, n);
  // release takes the stream from the deleter so pclose runs once and its status is kept.
  const int status = ::pclose(pipe.release());
  result.status = ExitCodeOf(status);
  return result;
}

// Wraps in single quotes and turns each quote into '\'' so it's becomes 'it'\''s', which the shell
// reads back as one word.
std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  // Without a pipe no process is started and name_ stays unset.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  Fd read_end(fds[0]);
  Fd write_end(fds[1]);
  // Xvfb writes its display number to this descriptor once it accepts
  // clients; the child gets a copy without close-on-exec.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, write_end.get(), 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::vector<std::string> argv = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"};
  const int rc = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, CStrings(argv).data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pid_ = -1;
    return;
  }
  // Closing the parent's write end lets read return 0 if Xvfb exits without writing, which ends
  // the loop.
  write_end.Reset();

  std::string number;
  pollfd pfd = {read_end.get(), POLLIN, 0};
  // Each byte waits up to 20 seconds and a newline ends the number, so "1\n" becomes the name
  // ":1"; a timeout or failure before any digit leaves name_ unset.
  while (::poll(&pfd, 1, 20000) > 0) {
    char c;
    if (::read(read_end.get(), &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  if (!number.empty()) name_ = ":" + number;
}

// SIGTERM then waitpid reaps Xvfb so no zombie outlives the test; a failed spawn left pid_ at -1
// and is skipped.
VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status;
  ::waitpid(pid_, &status, 0);
}

Child::Child(const std::string& program, const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& out_path, const std::string& err_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // stdout and stderr truncate the given files; stdin reads /dev/null.
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Process group 0 makes the child lead a new group whose id is its own pid, which lets
  // kill(-pid_) reach everything it starts.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const int rc = ::posix_spawn(&pid_, program.c_str(), &actions, &attributes, CStrings(argv).data(), CStrings(env).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pid_ = -1;
    return;
  }
  // ended_ is cleared only after a successful spawn; on failure pid_ is -1, which the destructor
  // checks.
  ended_ = false;
}

// SIGKILL goes to the whole group so descendants die too; the child is reaped here only when Wait
// has not already done so.
Child::~Child() {
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGKILL);
  if (!ended_) {
    int status;
    ::waitpid(pid_, &status, 0);
  }
}

// Each check reaps without blocking; once reaped, ended_ and exit_code_ hold the result and later
// calls return true at once.
bool Child::Wait(int timeout_ms) {
  if (ended_) return true;
  return WaitFor(
      [this] {
        int status;
        const pid_t rc = ::waitpid(pid_, &status, WNOHANG);
        if (rc != pid_) return false;
        ended_ = true;
        exit_code_ = ExitCodeOf(status);
        return true;
      },
      timeout_ms);
}

// Reaches the child alone, not its group, and nothing once it has been reaped, since its pid could
// then belong to another process.
void Child::Signal(int signal_number) {
  if (!ended_) ::kill(pid_, signal_number);
}

// Sent to the group even after the child itself ended, so descendants left behind still get it.
void Child::SignalGroup(int signal_number) {
  if (pid_ > 0) ::kill(-pid_, signal_number);
}

HeadlessCompositor::HeadlessCompositor(const std::string& runtime_dir, const std::string& socket,
                                       const std::string& log_path) {
  // command -v prints the path followed by a newline, and nothing when weston is missing.
  std::string program = RunCommand("command -v weston").output;
  if (program.empty()) {
    error_ = "weston is not installed (scripts/install-deps installs it)";
    return;
  }
  // Strips trailing newlines: "/usr/bin/weston\n" becomes "/usr/bin/weston".
  program.erase(program.find_last_not_of('\n') + 1);
  // Only PATH and XDG_RUNTIME_DIR are passed, and stderr goes to log_path so its messages can be
  // shown on failure.
  weston_ = std::make_unique<Child>(
      program,
      std::vector<std::string>{"weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
                               "--no-config"},
      std::vector<std::string>{"PATH=/usr/bin:/bin", "XDG_RUNTIME_DIR=" + runtime_dir}, "/dev/null", log_path);
  const std::string socket_path = runtime_dir + "/" + socket;
  // Stops waiting once the socket file exists or weston has exited, whichever comes first, within
  // 20 seconds.
  const bool listening = WaitFor(
      [&] {
        struct stat st;
        return (::stat(socket_path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) || weston_->Wait(0);
      },
      20000);
  // The log goes into error_ both when the socket never appeared and when weston exited.
  if (!listening || !weston_->running()) {
    std::ifstream log(log_path);
    std::stringstream messages;
    messages << log.rdbuf();
    error_ = "weston did not come up with its headless back end:\n" + messages.str();
  }
}

// /proc/<pid>/cmdline holds the arguments separated by null bytes, and text is searched in it as
// raw bytes; a pid of 0 or below is rejected first, and a process that no longer exists leaves
// nothing to match.
bool ProcessRuns(pid_t pid, const std::string& text) {
  if (pid <= 0) return false;
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str().find(text) != std::string::npos;
}

}  // namespace e2e
