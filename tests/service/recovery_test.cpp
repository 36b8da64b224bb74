// Installations that die half-way: a real installation is ended like a
// kill -9 at a chosen point (recovery_probe), then the next run, as the
// launcher's job makes it (the decision, then the installation), must find
// that out, put the complete copy back and install again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "service_support.h"
#include "syscall_filter.h"

namespace {

using servicetest::ChildProcess;
using servicetest::kBackupSuffixes;
using servicetest::kFailed;
using servicetest::kInstalled;
using servicetest::ProbeRun;
using testsupport::MakeDirs;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace fs = std::filesystem;

constexpr int kOldBuild = 100;
constexpr int kNewBuild = 200;

const char* const kUnfinished =
    "[NOTE] cloud-service(N): last installation did not finish, installing again";

// Every entry below dir by relative path: its kind, its permission bits
// less the umask (the extractor applies it, as an unpack by a user does),
// and a file's bytes or a link's target.
std::map<std::string, std::string> DescribeTree(const std::string& dir) {
  std::map<std::string, std::string> tree;
  const mode_t umask_bits = testsupport::CurrentUmask();
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;
    std::ostringstream what;
    what << std::oct << (st.st_mode & 07777 & ~umask_bits) << " ";
    if (S_ISLNK(st.st_mode))
      what << "link " << fs::read_symlink(path, ec).string();
    else if (S_ISDIR(st.st_mode))
      what << "dir";
    else
      what << "file " << ReadFile(path);
    tree[fs::relative(path, dir).string()] = what.str();
  }
  if (ec) ADD_FAILURE() << "cannot list " << dir << ": " << ec.message();
  return tree;
}

enum class Package { kGood, kDamaged };
// What HOME holds before the first run, beside the user's own data.
enum class Home { kEmpty, kOldCopy };
// Which copy the application folder holds in the end.
enum class Ends { kNewCopy, kOldCopy };

struct InterruptCase {
  const char* name;
  Home home;
  const char* point;    // where recovery_probe dies
  Package during_kill;  // the package of the run that dies
  Package at_repair;    // the package of the next run
  int repair_result;    // what the next installation returns
  Ends ends;
};

class RecoveryTest : public ::testing::Test {
 public:
  RecoveryTest()
      : root_(dir_.sub("root")),
        home_(dir_.sub("home")),
        app_(home_ + "/.Larkspan/Larkspan.app"),
        package_(root_ + "/package/larkspan.kpk"),
        record_(app_ + ".installing"),
        user_file_(home_ + "/.Larkspan/data/notes.txt") {}

 protected:
  void SetUp() override {
    ASSERT_TRUE(servicetest::MakeSamplePackage(dir_.sub("old.kpk"), kOldBuild));
    ASSERT_TRUE(servicetest::MakeSamplePackage(dir_.sub("new.kpk"), kNewBuild,
                                               dir_.sub("new.INFO")));
    ASSERT_TRUE(servicetest::MakeDamagedSamplePackage(dir_.sub("new-damaged.kpk"), kNewBuild));
    MakeDirs(dir_.sub("ref-old"));
    ASSERT_NO_FATAL_FAILURE(MakeOldCopyIn(dir_.sub("ref-old")));
    MakeDirs(dir_.sub("ref-new"));
    ASSERT_TRUE(servicetest::Unpack(dir_.sub("new.kpk"), dir_.sub("ref-new")));
    WriteFile(root_ + "/INFO", ReadFile(dir_.sub("new.INFO")));
  }

  // The old build, unpacked, plus a file only the old copy has.
  void MakeOldCopyIn(const std::string& dir) {
    ASSERT_TRUE(servicetest::Unpack(dir_.sub("old.kpk"), dir));
    WriteFile(dir + "/OLD", "old copy\n");
  }

  // An empty HOME with the user's own data, and the old copy if asked.
  void FreshHome(Home home) {
    testsupport::RestoreOwnerAccess(home_);  // a copy may hold read-only folders
    fs::remove_all(home_);
    WriteFile(user_file_, "the user's own data\n");
    if (home == Home::kOldCopy) {
      MakeDirs(app_);
      ASSERT_NO_FATAL_FAILURE(MakeOldCopyIn(app_));
    }
  }

  void ShipPackage(Package kind) {
    WriteFile(package_, ReadFile(dir_.sub(kind == Package::kDamaged ? "new-damaged.kpk" : "new.kpk")));
  }

  // Runs an installation that dies at point. False when it could not (no
  // seccomp filters here for "in-removal"); a test failure when it did not
  // die as asked.
  bool InstallAndDie(const std::string& point) {
    const std::string probe = root_ + "/bin/recovery_probe";
    std::error_code ec;
    fs::create_directories(root_ + "/bin", ec);
    if (!fs::exists(probe)) fs::copy_file(RECOVERY_PROBE_PATH, probe, ec);
    EXPECT_FALSE(ec) << ec.message();
    ScopedEnv env("HOME", home_);
    std::unique_ptr<ChildProcess> run = ChildProcess::Spawn({probe, point});
    if (!run) return false;
    const std::optional<int> status = run->Wait();
    if (!status) {
      ADD_FAILURE() << "the installation did not end";
      return false;
    }
    if (servicetest::ExitedWith(*status, servicetest::kSandboxUnavailable)) return false;
    const int death = point == "in-removal" ? SIGSYS : SIGKILL;
    EXPECT_TRUE(servicetest::KilledBy(*status, death)) << point << ": wait status " << *status;
    return true;
  }

  ProbeRun Probe(const std::string& command) {
    return servicetest::RunProbe(root_ + "/bin", home_, command);
  }

  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const std::string& l : servicetest::ServiceLines(lines)) n += l == line;
    return n;
  }

  // The folder with the copy, unpacked apart, that a case ends with.
  std::string Reference(Ends ends) const {
    return dir_.sub(ends == Ends::kNewCopy ? "ref-new" : "ref-old");
  }

  // The new build with a read-only folder (ro.kpk, unpacked in ref-ro) and
  // the same cut off after that folder (ro-damaged.kpk).
  void MakeReadOnlyFolderPackage() {
    const std::string tree = dir_.sub("ro-tree");
    MakeDirs(tree);
    ASSERT_TRUE(servicetest::Unpack(dir_.sub("new.kpk"), tree));
    WriteFile(tree + "/share/locked/file", "in a read-only folder\n");
    // Incompressible, so that the cut falls after the read-only folder.
    std::string filler(1 << 20, '\0');
    std::ifstream("/dev/urandom").read(&filler[0], static_cast<std::streamsize>(filler.size()));
    WriteFile(tree + "/share/filler", filler);
    ASSERT_EQ(chmod((tree + "/share/locked").c_str(), 0555), 0);
    const std::string ro = dir_.sub("ro.kpk");
    ASSERT_TRUE(servicetest::Pack(
        ro, tree, {"INFO", "bin", "share/locked", "share/filler", "package", "share"}));
    WriteFile(dir_.sub("ro-damaged.kpk"), ReadFile(ro).substr(0, fs::file_size(ro) / 2));
    MakeDirs(dir_.sub("ref-ro"));
    ASSERT_TRUE(servicetest::Unpack(ro, dir_.sub("ref-ro")));
  }

  // The application folder holds exactly the new or the old copy, with
  // nothing else of an installation left beside it.
  void ExpectSettled(Ends ends) { ExpectSettledAs(Reference(ends)); }

  void ExpectSettledAs(const std::string& reference) {
    EXPECT_EQ(DescribeTree(app_), DescribeTree(reference));
    for (const std::string& suffix : kBackupSuffixes)
      EXPECT_FALSE(PathExists(app_ + suffix)) << suffix;
    EXPECT_FALSE(PathExists(record_));
    EXPECT_EQ(ReadFile(user_file_), "the user's own data\n");
  }

  // The decision of the next run: the note once when the record is there,
  // and an installation whenever the versions or the note ask for one.
  void ExpectDecision(bool unfinished, bool need_upgrade) {
    ProbeRun versions = Probe("versions");
    EXPECT_EQ(versions.values["need_upgrade"], need_upgrade ? "1" : "0");
    EXPECT_EQ(Count(versions.log, kUnfinished), unfinished ? 1 : 0);
  }

  TempDir dir_;
  const std::string root_;
  const std::string home_;
  const std::string app_;
  const std::string package_;
  const std::string record_;
  const std::string user_file_;
};

TEST_F(RecoveryTest, NextRunPutsTheCompleteCopyBackAndInstallsAgain) {
  const InterruptCase cases[] = {
      {"before_unpacking", Home::kOldCopy, "before-unpack", Package::kGood, Package::kGood,
       kInstalled, Ends::kNewCopy},
      {"partial_copy_that_looks_current", Home::kOldCopy, "partial-unpack", Package::kGood,
       Package::kGood, kInstalled, Ends::kNewCopy},
      {"whole_copy_unpacked", Home::kOldCopy, "after-unpack", Package::kGood, Package::kGood,
       kInstalled, Ends::kNewCopy},
      {"backup_half_removed", Home::kOldCopy, "in-removal", Package::kGood, Package::kGood,
       kInstalled, Ends::kNewCopy},
      {"backup_half_removed_then_repair_fails", Home::kOldCopy, "in-removal", Package::kGood,
       Package::kDamaged, kFailed, Ends::kNewCopy},
      {"first_installation_partial", Home::kEmpty, "partial-unpack", Package::kGood,
       Package::kGood, kInstalled, Ends::kNewCopy},
      {"repair_fails_again", Home::kOldCopy, "partial-unpack", Package::kGood, Package::kDamaged,
       kFailed, Ends::kOldCopy},
      {"rollback_half_done", Home::kOldCopy, "in-removal", Package::kDamaged, Package::kDamaged,
       kFailed, Ends::kOldCopy},
  };
  std::vector<std::string> unavailable;
  for (const InterruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshHome(c.home));
    ShipPackage(c.during_kill);
    if (!InstallAndDie(c.point)) {
      unavailable.push_back(c.name);
      continue;
    }
    ASSERT_TRUE(PathExists(record_)) << "the run died without a record";
    ShipPackage(c.at_repair);

    ExpectDecision(true, true);
    ProbeRun repair = Probe("install");
    EXPECT_EQ(repair.values["result"], std::to_string(c.repair_result));
    // What was left of the last run is out of the way before the backup.
    for (const std::string& line : servicetest::ServiceLines(repair.log))
      EXPECT_EQ(line.find("failed to backup"), std::string::npos) << line;
    ExpectSettled(c.ends);
    ExpectDecision(false, c.ends != Ends::kNewCopy);
  }
  if (!unavailable.empty())
    GTEST_SKIP() << unavailable.size() << " cases need seccomp filters, not available here";
}

// The trap itself: the partial copy already holds INFO and the client
// program of the new build, so only the record asks for an installation.
TEST_F(RecoveryTest, PartialCopyOfTheSameBuildIsInstalledAgain) {
  ASSERT_NO_FATAL_FAILURE(FreshHome(Home::kOldCopy));
  ShipPackage(Package::kGood);
  ASSERT_TRUE(InstallAndDie("partial-unpack"));
  ASSERT_EQ(servicetest::BuildLine(app_ + "/INFO"), "build_version=" + std::to_string(kNewBuild));
  ASSERT_TRUE(PathExists(app_ + "/bin/larkspan-drive-ui"));
  ASSERT_FALSE(PathExists(app_ + "/package/start-stop"));

  ProbeRun versions = Probe("versions");
  const std::string numbers = "[DEBUG] linux/linux-service(N): source version = " +
                              std::to_string(kNewBuild) +
                              ", target version = " + std::to_string(kNewBuild);
  EXPECT_EQ(Count(versions.log, numbers), 1);
  EXPECT_EQ(Count(versions.log, kUnfinished), 1);
  EXPECT_EQ(versions.values["need_upgrade"], "1");
  EXPECT_EQ(Probe("install").values["result"], "0");
  ExpectSettled(Ends::kNewCopy);
}

// A run that dies right around the backup rename leaves the record of that
// step; only the disk tells whether the rename was done. Written here as the
// installation writes it, since no death point falls between the two. The
// repair fails (damaged package), so what is left shows which copy it kept.
TEST_F(RecoveryTest, RecordOfTheBackupRenameFindsTheOldCopy) {
  struct Case {
    const char* name;
    bool rename_done;
  };
  for (const Case& c : {Case{"before_the_rename", false}, Case{"after_the_rename", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshHome(Home::kOldCopy));
    if (c.rename_done) {
      ASSERT_EQ(rename(app_.c_str(), (app_ + "_tmp").c_str()), 0);
    } else {
      // A stale backup in the way, which the rename would have failed on.
      WriteFile(app_ + "_tmp/leftover", "from an earlier run\n");
    }
    WriteFile(record_, "step=backup\nbackup=0\n");
    ShipPackage(Package::kDamaged);

    ExpectDecision(true, true);
    EXPECT_EQ(Probe("install").values["result"], "-1");
    EXPECT_EQ(DescribeTree(app_), DescribeTree(dir_.sub("ref-old")));
    EXPECT_FALSE(PathExists(record_));
    EXPECT_EQ(PathExists(app_ + "_tmp/leftover"), !c.rename_done);
  }
}

// Leftover backups (folders with a file) in the way of the installation.
enum class InTheWay { kNothing, kOneBackup, kEveryBackupName };

size_t BackupsInTheWay(InTheWay in_the_way) {
  switch (in_the_way) {
    case InTheWay::kNothing:
      return 0;
    case InTheWay::kOneBackup:
      return 1;
    case InTheWay::kEveryBackupName:
      return kBackupSuffixes.size();
  }
  return 0;
}

struct NormalRunCase {
  const char* name;
  Home home;
  Package package;
  InTheWay in_the_way;  // from _tmp onwards
  int result;
  Ends ends;
};

TEST_F(RecoveryTest, RunsThatEndNormallyLeaveNoRecord) {
  const NormalRunCase cases[] = {
      {"upgrade", Home::kOldCopy, Package::kGood, InTheWay::kNothing, kInstalled, Ends::kNewCopy},
      {"first_installation", Home::kEmpty, Package::kGood, InTheWay::kNothing, kInstalled,
       Ends::kNewCopy},
      {"stale_backup_in_the_way", Home::kOldCopy, Package::kGood, InTheWay::kOneBackup,
       kInstalled, Ends::kNewCopy},
      {"rollback", Home::kOldCopy, Package::kDamaged, InTheWay::kNothing, kFailed,
       Ends::kOldCopy},
      {"every_backup_name_taken", Home::kOldCopy, Package::kGood, InTheWay::kEveryBackupName,
       kFailed, Ends::kOldCopy},
  };
  for (const NormalRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshHome(c.home));
    for (size_t i = 0; i < BackupsInTheWay(c.in_the_way); ++i)
      WriteFile(app_ + kBackupSuffixes[i] + "/leftover", "from an earlier run\n");
    ShipPackage(c.package);
    EXPECT_EQ(Probe("install").values["result"], std::to_string(c.result));
    EXPECT_FALSE(PathExists(record_));
    EXPECT_EQ(DescribeTree(app_), DescribeTree(Reference(c.ends)));
    ExpectDecision(false, c.ends != Ends::kNewCopy);
  }
}

// A package may ship read-only folders; the copy it leaves must still go
// when it becomes a backup.
TEST_F(RecoveryTest, OldCopyWithReadOnlyFolderLeavesNoBackup) {
  SKIP_IF_ROOT();
  ASSERT_NO_FATAL_FAILURE(FreshHome(Home::kOldCopy));
  WriteFile(app_ + "/locked/file", "in a read-only folder\n");
  ASSERT_EQ(chmod((app_ + "/locked").c_str(), 0555), 0);
  ShipPackage(Package::kGood);

  EXPECT_EQ(Probe("install").values["result"], "0");
  ExpectSettled(Ends::kNewCopy);
  ExpectDecision(false, false);
}

// What a failed run leaves.
enum class Left { kOldCopy, kNoCopy };

struct CleanFailureCase {
  const char* name;
  Home home;
  const char* package;  // of the failing run: "new", "new-damaged", "ro-damaged"
  const char* command;  // of the failing run
  Left left;
  const char* reason;  // as the failing run gives it
};

// Failures that are no interruption: the run ends normally with -1 and a
// complete copy (the old one, or none on a first installation), and the
// next start, with a good package, installs a complete copy.
TEST_F(RecoveryTest, CleanFailuresLeaveACompleteCopyThatTheNextStartReplaces) {
  SKIP_IF_ROOT();
  ASSERT_NO_FATAL_FAILURE(MakeReadOnlyFolderPackage());
  const CleanFailureCase cases[] = {
      {"damaged_first_installation", Home::kEmpty, "new-damaged", "install", Left::kNoCopy,
       "other"},
      {"damaged_with_read_only_folder_first_installation", Home::kEmpty, "ro-damaged", "install",
       Left::kNoCopy, "other"},
      {"damaged_with_read_only_folder_over_old_copy", Home::kOldCopy, "ro-damaged", "install",
       Left::kOldCopy, "other"},
      {"flush_of_the_new_copy_fails", Home::kOldCopy, "new", "install-failing-syncfs",
       Left::kOldCopy, "other"},
      {"flush_of_the_new_copy_finds_the_disk_full", Home::kOldCopy, "new", "install-full-syncfs",
       Left::kOldCopy, "out_of_space"},
  };
  for (const CleanFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshHome(c.home));
    WriteFile(package_, ReadFile(dir_.sub(std::string(c.package) + ".kpk")));
    ProbeRun failed = Probe(c.command);
    if (failed.exit_code == servicetest::kSandboxUnavailable) {
      std::cout << "[  SKIPPED ] " << c.name << ": seccomp filters are not available here\n";
      continue;
    }
    EXPECT_EQ(failed.values["result"], "-1");
    EXPECT_EQ(failed.values["reason"], c.reason);
    EXPECT_EQ(failed.values["client_installed"], c.left == Left::kOldCopy ? "1" : "0");
    if (c.left == Left::kOldCopy) {
      ExpectSettled(Ends::kOldCopy);
    } else {
      EXPECT_FALSE(PathExists(app_));
      EXPECT_FALSE(PathExists(record_));
    }

    WriteFile(package_, ReadFile(dir_.sub("ro.kpk")));
    ExpectDecision(false, true);
    EXPECT_EQ(Probe("install").values["result"], "0");
    ExpectSettledAs(dir_.sub("ref-ro"));
  }
}

}  // namespace
