/*
 * Implements the service test helpers: log filtering, text substitution, a child-process wrapper,
 * probe runs and package archives, with the sample-package maker and bsdtar run through QProcess.
 * Each ChildProcess has a reaper thread from construction on. It waits for the child, sets ended_
 * under the mutex, then reaps and publishes status_ through reaped_cv_; Signal and Wait read that
 * state under the same mutex. RunProbe copies the probe into a program folder and parses its
 * standard output into results and log lines. MakeDamagedSamplePackage repacks a sample package
 * with random filler and truncates the archive to half its size.
 */
#include "service_support.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "log_capture.h"

extern char** environ;

namespace servicetest {

namespace {

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << QString::fromStdString(item);
  return list;
}

}  // namespace

std::vector<std::string> ServiceLines(const std::vector<std::string>& lines) {
  return testsupport::UnitLines(lines, {"cloud-service", "linux/linux-service"});
}

std::string Substitute(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) {
    // The search resumes past the inserted value, so a value that contains its key is not replaced
    // again: key "N" with value "NN" turns "N" into "NN" and stops.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

// reaper_ is declared last, so the thread starts only after pid_, the mutex and the flags are
// initialized.
ChildProcess::ChildProcess(pid_t pid) : pid_(pid), reaper_([this] { Reap(); }) {}

std::unique_ptr<ChildProcess> ChildProcess::Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A process group of 0 gives the child a group whose id equals its own pid.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << strerror(err);
    return nullptr;
  }
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

std::unique_ptr<ChildProcess> ChildProcess::Adopt(pid_t pid) {
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

// Signal does nothing once the child has ended; join makes sure the reaper thread never outlives
// the members it uses.
ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  reaper_.join();
}

void ChildProcess::Reap() {
  // Wait for the end without reaping, mark it, and only then reap: Signal()
  // checks the mark under the lock, so it never signals a freed process id.
  siginfo_t info;
  // WNOWAIT leaves the child unreaped, so its pid cannot be reused while ended_ is being set.
  const bool waited = waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) == 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  int status = -1;
  // When waitid failed, waitpid is skipped and status_ stays -1.
  if (!waited || waitpid(pid_, &status, 0) != pid_) {
    ADD_FAILURE() << "process " << pid_ << " is not a child of the test: " << strerror(errno);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = status;
  reaped_ = true;
  reaped_cv_.notify_all();
}

bool ChildProcess::Signal(int sig) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A pid of 0 or less would reach a whole process group.
  return pid_ > 0 && !ended_ && kill(pid_, sig) == 0;
}

std::optional<int> ChildProcess::Wait(int limit_s) {
  std::unique_lock<std::mutex> lock(mutex_);
  // On timeout the predicate is still false and nothing is returned; a failed reap still returns
  // -1.
  if (!reaped_cv_.wait_for(lock, std::chrono::seconds(limit_s), [this] { return reaped_; }))
    return std::nullopt;
  return status_;
}

std::string PlaceFakeClient(const std::string& app_dir) {
  namespace fs = std::filesystem;
  const std::string program = app_dir + "/bin/larkspan-drive-ui";
  std::error_code ec;
  fs::create_directories(app_dir + "/bin", ec);
  // Copied aside and renamed: a client of an earlier case may still run
  // from the program, which cannot be written then.
  if (!ec) fs::copy_file(FAKE_CLIENT_PATH, program + ".new", fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(program + ".new", program, ec);
  if (ec) ADD_FAILURE() << "cannot place the fake client in " << app_dir << ": " << ec.message();
  return program;
}

bool ExitedWith(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool KilledBy(int status, int sig) {
  return WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

bool WaitForFileContent(const std::string& path, const std::string& content, int limit_s) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_s);
  while (testsupport::ReadFile(path) != content) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(10 * 1000);
  }
  return true;
}

ProbeRun RunProbe(const std::string& program_folder, const std::string& home,
                  const std::string& command) {
  namespace fs = std::filesystem;
  const std::string probe = program_folder + "/service_probe";
  ProbeRun run;
  std::error_code ec;
  fs::create_directories(program_folder, ec);
  if (!ec && !fs::exists(probe)) fs::copy_file(SERVICE_PROBE_PATH, probe, ec);
  if (ec) {
    ADD_FAILURE() << "cannot place the probe in " << program_folder << ": " << ec.message();
    return run;
  }

  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QString::fromStdString(probe), {QString::fromStdString(command)});
  // A crash or a run longer than 120 seconds counts as a failure: the returned run keeps exit_code
  // -1 and no values.
  if (!process.waitForFinished(120 * 1000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "probe '" << command << "' did not finish: "
                  << process.errorString().toStdString();
    return run;
  }
  run.exit_code = process.exitCode();
  std::istringstream out(process.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(out, line);) {
    const size_t eq = line.find('=');
    // Lines without '=' are dropped. The split is at the first '=', so a value may hold '=', and a
    // repeated key keeps its last value.
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "log")
      run.log.push_back(value);
    else
      run.values[key] = value;
  }
  return run;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QString::fromStdString(program), ToQStringList(args));
  if (!process.waitForFinished(120 * 1000) || process.exitStatus() != QProcess::NormalExit)
    return -1;
  return process.exitCode();
}

bool MakeSamplePackage(const std::string& out, int build, const std::string& info_out) {
  std::vector<std::string> args = {out, std::to_string(build)};
  if (!info_out.empty()) args.push_back(info_out);
  return RunProgram(MAKE_SAMPLE_PACKAGE_PATH, args) == 0;
}

bool MakeDamagedSamplePackage(const std::string& out, int build) {
  namespace fs = std::filesystem;
  const std::string stage = out + ".stage";
  fs::create_directories(stage);
  // Incompressible, so that the cut falls inside it, after the client program.
  std::string filler(512 * 1024, '\0');
  // The filler is read from /dev/urandom, so compression cannot shrink it.
  std::ifstream("/dev/urandom").read(&filler[0], static_cast<std::streamsize>(filler.size()));
  // The comma keeps the write inside the && chain, so packing runs only after the filler is in
  // place. Listing share after bin puts the filler behind the client program.
  const bool made = MakeSamplePackage(out, build) && Unpack(out, stage) &&
                    (testsupport::WriteFile(stage + "/share/filler", filler), true) &&
                    Pack(out, stage, {"INFO", "bin", "share", "package"});
  std::error_code ec;
  fs::remove_all(stage, ec);
  if (!made) return false;
  // The cut is at half the archive size, for example a 600 KiB archive becomes 300 KiB, which
  // falls inside the filler.
  fs::resize_file(out, fs::file_size(out) / 2, ec);
  return !ec;
}

bool Unpack(const std::string& archive, const std::string& dir) {
  // The target folder must already exist; bsdtar extracts below it.
  return RunProgram(BSDTAR_PATH, {"-xf", archive, "-C", dir}) == 0;
}

bool Pack(const std::string& out, const std::string& dir, const std::vector<std::string>& entries) {
  std::vector<std::string> args = {"-czf", out, "-C", dir};
  args.insert(args.end(), entries.begin(), entries.end());
  return RunProgram(BSDTAR_PATH, args) == 0;
}

std::string BuildLine(const std::string& info_path) {
  for (const std::string& line : testsupport::ReadLines(info_path)) {
    // rfind with position 0 is a prefix test, and the first matching line wins.
    if (line.rfind("build_version=", 0) == 0) return line;
  }
  return std::string();
}

}  // namespace servicetest
