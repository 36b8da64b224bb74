// Starting the client: PostUpgrade runs the start script of the user's copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "linux/linux-service.h"
#include "log_capture.h"
#include "service_support.h"
#include "syscall_filter.h"

namespace {

using servicetest::ServiceLines;
using testsupport::LogCapture;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

// A start script that writes its argument count and arguments to record,
// but only after a pause, so the record is there only once it has ended.
std::string RecordingScript(const std::string& record, int exit_code) {
  return "#!/bin/sh\n"
         "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >'" + record + ".part'\n"
         "sleep 0.3\n"
         "mv '" + record + ".part' '" + record + "'\n"
         "exit " + std::to_string(exit_code) + "\n";
}

TEST(PostUpgrade, RunsTheStartScriptWithTheOneArgumentStartAndWaitsForIt) {
  const char* const homes[] = {"plain", "with blanks", "with blanks and \xc3\xbcml\xc3\xa4uts",
                               "shell $characters; *"};
  for (const char* name : homes) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string home = dir.sub(name);
    const std::string record = dir.sub("record");
    WriteFile(home + "/.Larkspan/Larkspan.app/package/start-stop", RecordingScript(record, 0),
              0755);
    ScopedEnv env("HOME", home);
    LinuxService service;
    service.PostUpgrade();
    EXPECT_EQ(ReadFile(record), "1\nstart\n");
  }
}

// Kernels before 5.3 have no pidfds to wait on: the script is waited for all
// the same. Run in a child process whose pidfd_open fails with ENOSYS; the
// record is complete only if the child waited for the script's end.
TEST(PostUpgrade, WithoutPidfdsTheStartScriptIsStillWaitedFor) {
  TempDir home;
  const std::string record = home.sub("record");
  WriteFile(home.sub(".Larkspan/Larkspan.app/package/start-stop"), RecordingScript(record, 0), 0755);
  ScopedEnv env("HOME", home.path());
  const int status = servicetest::RunSandboxed({servicetest::NoPidfds()}, [] { LinuxService().PostUpgrade(); });
  if (servicetest::ExitedWith(status, servicetest::kSandboxUnavailable))
    GTEST_SKIP() << "seccomp filters are not available here";
  ASSERT_TRUE(servicetest::ExitedWith(status, 0)) << "wait status " << status;
  EXPECT_EQ(ReadFile(record), "1\nstart\n");
}

struct BrokenScriptCase {
  const char* name;
  bool present;
  mode_t mode;
  int exit_code;
  bool runs;
  std::string line;  // {SCRIPT} for the script's path
};

TEST(PostUpgrade, StartScriptThatCannotRunOrFailsIsLogged) {
  const std::string cannot_run = "[ERROR] linux/linux-service(N): cannot run start script '{SCRIPT}': ";
  const BrokenScriptCase cases[] = {
      {"missing", false, 0755, 0, false, cannot_run + strerror(ENOENT)},
      {"not_executable", true, 0644, 0, false, cannot_run + strerror(EACCES)},
      {"fails", true, 0755, 3, true,
       "[WARNING] linux/linux-service(N): start script '{SCRIPT}' failed (wait status 768)"},
  };
  for (const BrokenScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    const std::string record = home.sub("record");
    const std::string script = home.sub(".Larkspan/Larkspan.app/package/start-stop");
    if (c.present) WriteFile(script, RecordingScript(record, c.exit_code), c.mode);
    ScopedEnv env("HOME", home.path());
    LinuxService service;
    LogCapture log;
    service.PostUpgrade();
    EXPECT_EQ(PathExists(record), c.runs);
    EXPECT_EQ(ServiceLines(log.Lines()),
              std::vector<std::string>{servicetest::Substitute(c.line, {{"{SCRIPT}", script}})});
  }
}

// A script without an interpreter line cannot be run either; one that runs
// the client in the foreground is left running after the wait limit.
TEST(PostUpgrade, ScriptWithoutInterpreterLineOrThatNeverEndsIsLogged) {
  class ShortWait : public LinuxService {
   public:
    ShortWait() { start_script_wait_s = 1; }
  };
  struct Case {
    const char* name;
    const char* script;
    const char* logged;
  };
  const Case cases[] = {
      {"no_interpreter_line", "echo started\n", "Exec format error"},
      {"never_ends", "#!/bin/sh\nexec sleep 600\n", "still runs after 1 s, leaving it running"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    WriteFile(home.sub(".Larkspan/Larkspan.app/package/start-stop"), c.script, 0755);
    ScopedEnv env("HOME", home.path());
    LogCapture log;
    ShortWait().PostUpgrade();
    const std::vector<std::string> lines = ServiceLines(log.Lines());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    // The script left running is this process's child: end and reap it, or
    // it holds the test's output open for ten minutes.
    const size_t at = lines[0].find("(pid ");
    if (at != std::string::npos) {
      const pid_t script = static_cast<pid_t>(std::atol(lines[0].c_str() + at + 5));
      ASSERT_GT(script, 0);
      EXPECT_EQ(kill(script, SIGKILL), 0);
      EXPECT_EQ(waitpid(script, nullptr, 0), script);
    }
  }
}

// The script, and so the client it starts, must hold nothing of the
// launcher's: not its log, not a lock, not its standard input.
TEST(PostUpgrade, TheStartScriptInheritsOnlyDescriptorsZeroToTwo) {
  TempDir home;
  const std::string record = home.sub("fds");
  WriteFile(home.sub(".Larkspan/Larkspan.app/package/start-stop"),
            std::string("#!/bin/sh\nexec '") + LIST_FDS_PATH + "' '" + record + "'\n", 0755);
  ScopedEnv env("HOME", home.path());
  // What a launcher may hold open without close-on-exec: a file, and a pipe
  // as its standard input.
  const int stray = open(home.sub("stray").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(stray, 0);
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  const int saved_stdin = dup(STDIN_FILENO);
  ASSERT_EQ(dup2(input[0], STDIN_FILENO), STDIN_FILENO);
  {
    LinuxService service;
    service.PostUpgrade();
  }
  dup2(saved_stdin, STDIN_FILENO);
  for (const int fd : {saved_stdin, input[0], input[1], stray}) close(fd);

  const std::vector<std::string> lines = testsupport::ReadLines(record);
  ASSERT_EQ(lines.size(), 3u) << ReadFile(record);
  EXPECT_EQ(lines[0], "0 /dev/null");
  EXPECT_EQ(lines[1].substr(0, 2), "1 ");
  EXPECT_EQ(lines[2].substr(0, 2), "2 ");
}

}  // namespace
