/*
 * Builds classic BPF seccomp programs from SyscallRule lists and runs a callback in a forked child
 * under them. The rule helpers describe signalling calls, pidfd_open, syncfs and directory
 * removal; InstallSyscallFilter turns a list into one program that first checks the architecture,
 * then tests the rules in order and returns the action of the first match, allowing every other
 * call. RunSandboxed forks, puts the child in a process group of its own, installs the filter,
 * runs the body and exits, while the parent waits and hands back the wait status.
 */
#include "syscall_filter.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace servicetest {

namespace {

#if defined(__x86_64__)
// The program compares this with seccomp_data.arch first, so a call made through another ABI,
// whose numbers differ, kills the process instead of being matched wrongly.
constexpr uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
// Zero makes InstallSyscallFilter report that no filter can be built.
constexpr uint32_t kAuditArch = 0;
#endif

// Both architectures are little-endian: an argument's low word comes first.
uint32_t ArgOffset(int arg) {
  // seccomp_data holds nr and arch (4 bytes each) and an 8-byte instruction pointer before args,
  // so args start at byte 16; arg 1 gives 16 + 8 = 24.
  return static_cast<uint32_t>(offsetof(seccomp_data, args) + sizeof(uint64_t) * arg);
}

}  // namespace

std::vector<SyscallRule> EndProcessOnKill(int sig) {
  std::vector<SyscallRule> rules;
  // Both take the signal as their second argument.
  for (const int nr : {__NR_kill, __NR_pidfd_send_signal}) {
    SyscallRule rule{nr};
    // With sig < 0 arg stays -1, so the rule matches the call whatever signal it carries.
    if (sig >= 0) {
      rule.arg = 1;
      rule.value = static_cast<uint32_t>(sig);
    }
    rules.push_back(rule);
  }
  return rules;
}

std::vector<SyscallRule> RefuseKill(int sig) {
  std::vector<SyscallRule> rules = EndProcessOnKill(sig);
  // Same matching as EndProcessOnKill; only the action changes, so the call returns -1 with errno
  // EPERM and the process goes on.
  for (SyscallRule& rule : rules) rule.action = SECCOMP_RET_ERRNO | EPERM;
  return rules;
}

SyscallRule NoPidfds() {
  SyscallRule rule{__NR_pidfd_open};
  rule.action = SECCOMP_RET_ERRNO | ENOSYS;
  return rule;
}

SyscallRule FailSyncfs(int err) {
  SyscallRule rule{__NR_syncfs};
  rule.action = SECCOMP_RET_ERRNO | static_cast<uint32_t>(err);
  return rule;
}

std::vector<SyscallRule> EndProcessOnRemoveDir() {
  std::vector<SyscallRule> rules;
#ifdef __NR_rmdir
  // Some architectures, AArch64 among them, have no rmdir call and remove folders only through
  // unlinkat.
  rules.push_back(SyscallRule{__NR_rmdir});
#endif
  SyscallRule unlinkat_dir{__NR_unlinkat};
  unlinkat_dir.arg = 2;
  // The flag sits in unlinkat's third argument; masking it lets unlinkat on plain files through.
  unlinkat_dir.mask = AT_REMOVEDIR;
  unlinkat_dir.value = AT_REMOVEDIR;
  rules.push_back(unlinkat_dir);
  return rules;
}

bool InstallSyscallFilter(const std::vector<SyscallRule>& rules) {
  if (kAuditArch == 0) return false;
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
  };
  for (const SyscallRule& rule : rules) {
    const bool checks_arg = rule.arg >= 0;
    // On another call, jump over the rest of this rule to the next one.
    const unsigned char rest = checks_arg ? 4 : 1;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    program.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(rule.nr), 0, rest));
    if (checks_arg) {
      program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgOffset(rule.arg)));
      program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, rule.mask));
      // A differing argument skips this rule's RET and falls through to the next rule's load of
      // nr.
      program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, rule.value, 0, 1));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, rule.action));
  }
  // Reached only when no rule matched.
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog fprog = {static_cast<unsigned short>(program.size()), program.data()};
  // Without no_new_privs an unprivileged process may not install a filter; failure of either step
  // makes the result false.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
}

int RunSandboxed(const std::vector<SyscallRule>& rules, const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    // A stray kill(0, ...) would then reach this child's group only.
    setpgid(0, 0);
    // Filters cannot be built here: the parent sees kSandboxUnavailable and the caller skips.
    if (!InstallSyscallFilter(rules)) _exit(kSandboxUnavailable);
    body();
    _exit(0);
  }
  int status = -1;
  if (pid > 0) {
    // A wait cut short by a signal is retried; if fork failed, status stays -1.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return status;
}

}  // namespace servicetest
