// Installation with backup and rollback, on real package archives, with the
// probe program giving each case a ROOT of its own.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fake_client.h"
#include "log_capture.h"
#include "service_support.h"

namespace {

using servicetest::ChildProcess;
using servicetest::kBackupSuffixes;
using servicetest::kFailed;
using servicetest::kInstalled;
using servicetest::ProbeRun;
using servicetest::ServiceLines;
using testsupport::LogCapture;
using testsupport::MakeDirs;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

// The old copy is built as 100 and the package as 200, so the build line of INFO tells which copy
// is in place.
constexpr int kOldBuild = 100;
constexpr int kNewBuild = 200;
const char* const kOldMarker = "/OLD";  // a file only the old copy has

// Expected log lines; {HOME}, {APP} and {PKG} are filled in by Expand for each fixture.
const char* const kLocalAppdata = "[DEBUG] linux/linux-service(N): local appdata exist";
const char* const kNoPidFile =
    "[DEBUG] linux/linux-service(N): pid file '{HOME}/.Larkspan/ui.pid' does not exist, no need "
    "to terminate";
const char* const kExtract = "[INFO] cloud-service(N): extract package: '{PKG}' -> '{APP}'";
const char* const kReady =
    "[INFO] cloud-service(N): user installation is ready, removing backup app";
const char* const kRollback =
    "[ERROR] cloud-service(N): Failed to extract package, rollback to old installation";
const char* const kNoRollback =
    "[ERROR] cloud-service(N): Failed to extract package, and no old installation to rollback";

// The record of the installation cannot be written: nothing is moved.
std::string NoRecord(int err) {
  // The record is the application path with ".installing" appended; the errno text ends the line,
  // for example ENOTDIR when HOME/.Larkspan is a file.
  return "[ERROR] cloud-service(N): failed to write install record '{APP}.installing': " +
         std::string(strerror(err));
}

// One failure line for each suffix in kBackupSuffixes, in that order, then a closing line that
// names _tmp9 and gives up.
std::vector<std::string> FailedBackups() {
  std::vector<std::string> lines;
  for (const std::string& suffix : kBackupSuffixes)
    lines.push_back("[ERROR] cloud-service(N): failed to backup app from '{APP}' -> '{APP}" +
                    suffix + "'");
  lines.push_back("[ERROR] cloud-service(N): failed to backup app from '{APP}' -> '{APP}_tmp9' "
                  "at max retries, exiting");
  return lines;
}

// a is taken by value, so the result is a fresh vector holding a's lines followed by b's.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

enum class Package { kGood, kDamaged, kMissing };

// What HOME holds when the installation starts.
enum class Start {
  // HOME exists and holds nothing.
  kEmptyHome,
  kStaleBackupOnly,            // a leftover backup, no application folder
  kOldCopyAndStaleBackup,      // the old copy, and a leftover backup in _tmp
  kOldCopyAndTenStaleBackups,  // the old copy, and every backup name taken
  kOldCopy,
  kUserFolderIsAFile,          // HOME/.Larkspan is a file of the user's
  kReadOnlyUserFolder,         // the old copy, in a HOME/.Larkspan of mode 0555
};

// What the installation leaves in HOME.
enum class Ends {
  kNewCopy,                     // the new copy, and no backup
  kOldCopy,                     // the old copy, and no backup
  kOldCopyBesideStaleBackups,   // the old copy, every leftover backup untouched
  kNoCopy,                      // what was unpacked is gone, and no backup or record
  kUserFolderFileUntouched,     // HOME/.Larkspan is still the user's file
};

// Every path lies under dir_. dir_ is declared before the members that the initialiser list builds
// from it, so it must stay the first member.
class InstallTest : public ::testing::Test {
 protected:
  InstallTest()
      : root_(dir_.sub("root")),
        home_(dir_.sub("home")),
        app_(home_ + "/.Larkspan/Larkspan.app"),
        package_(root_ + "/package/larkspan.kpk") {}

  // Any earlier package is removed first, so kMissing leaves none. A failed ASSERT here only
  // returns from this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void PlacePackage(Package kind) {
    std::remove(package_.c_str());
    if (kind == Package::kMissing) return;
    if (kind == Package::kDamaged) {
      ASSERT_TRUE(servicetest::MakeDamagedSamplePackage(package_, kNewBuild));
    } else {
      ASSERT_TRUE(servicetest::MakeSamplePackage(package_, kNewBuild));
    }
  }

  // A complete installation of an older build, plus a marker of its own.
  void MakeOldCopy() {
    // The old package is built outside root_, so the probe never sees it as the package to
    // install.
    const std::string old_package = dir_.sub("old.kpk");
    ASSERT_TRUE(servicetest::MakeSamplePackage(old_package, kOldBuild));
    MakeDirs(app_);
    ASSERT_TRUE(servicetest::Unpack(old_package, app_));
    // The marker is written after unpacking, so only the old copy has it; ExpectNewCopy relies on
    // it being absent.
    WriteFile(app_ + kOldMarker, "old copy\n");
  }

  void MakeStaleBackup(const std::string& suffix) {
    WriteFile(app_ + suffix + "/leftover", "from an earlier run\n");
  }

  // The probe runs from root_/bin, so the ROOT it derives is root_ and the package it looks for is
  // package_.
  ProbeRun Install() { return servicetest::RunProbe(root_ + "/bin", home_, "install"); }

  // For example, kExtract becomes "extract package: '<dir>/root/package/larkspan.kpk' ->
  // '<dir>/home/.Larkspan/Larkspan.app'".
  std::vector<std::string> Expand(const std::vector<std::string>& lines) const {
    std::vector<std::string> expanded;
    for (const std::string& line : lines)
      expanded.push_back(servicetest::Substitute(
          line, {{"{APP}", app_}, {"{PKG}", package_}, {"{HOME}", home_}}));
    return expanded;
  }

  void ExpectOldCopy() const {
    EXPECT_EQ(ReadFile(app_ + kOldMarker), "old copy\n");
    EXPECT_EQ(servicetest::BuildLine(app_ + "/INFO"),
              "build_version=" + std::to_string(kOldBuild));
  }

  void ExpectNewCopy() const {
    EXPECT_FALSE(PathExists(app_ + kOldMarker));
    EXPECT_EQ(servicetest::BuildLine(app_ + "/INFO"),
              "build_version=" + std::to_string(kNewBuild));
    // Both programs must still be executable, so file modes have to survive extraction.
    EXPECT_EQ(access((app_ + "/bin/larkspan-drive-ui").c_str(), X_OK), 0);
    EXPECT_EQ(access((app_ + "/package/start-stop").c_str(), X_OK), 0);
  }

  // Checks every backup name and also the name _tmp0.
  void ExpectNoBackups() const {
    for (const std::string& suffix : kBackupSuffixes)
      EXPECT_FALSE(PathExists(app_ + suffix)) << suffix;
    EXPECT_FALSE(PathExists(app_ + "_tmp0"));
  }

  TempDir dir_;
  const std::string root_;
  const std::string home_;
  const std::string app_;
  const std::string package_;
};

// result is the probe's "result" value as an integer, and lines are the service lines before
// expansion.
struct InstallCase {
  const char* name;
  Start start;
  Package package;
  int result;
  std::vector<std::string> lines;
  Ends ends;
};

class InstallStates : public InstallTest {
 protected:
  // The package is placed before HOME is prepared. Any fatal failure in either helper ends Run
  // before the probe starts.
  void Run(const InstallCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(PlacePackage(c.package));
    ASSERT_NO_FATAL_FAILURE(Prepare(c.start));
    const ProbeRun run = Install();
    ASSERT_EQ(run.exit_code, 0);
    // at() throws on a missing key instead of inserting an empty value, so a result the probe
    // never reported fails the test.
    EXPECT_EQ(run.values.at("result"), std::to_string(c.result));
    // None of these failures is a full disk.
    if (c.result != kInstalled) {
      // Every failing case here must report "other"; only a full disk reports "out_of_space".
      EXPECT_EQ(run.values.at("reason"), "other");
    }
    EXPECT_EQ(ServiceLines(run.log), Expand(c.lines));
    Check(c.ends);
  }

  void Prepare(Start start) {
    switch (start) {
      case Start::kEmptyHome:
        break;
      case Start::kStaleBackupOnly:
        MakeStaleBackup("_tmp");
        break;
      case Start::kOldCopyAndStaleBackup:
        ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
        MakeStaleBackup("_tmp");
        break;
      case Start::kOldCopyAndTenStaleBackups:
        ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
        for (const std::string& suffix : kBackupSuffixes) MakeStaleBackup(suffix);
        break;
      case Start::kOldCopy:
        ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
        break;
      case Start::kUserFolderIsAFile:
        WriteFile(home_ + "/.Larkspan", "not a folder\n");
        break;
      case Start::kReadOnlyUserFolder:
        ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
        // Mode 0555 lets the folder be read and entered but not written, so no install record can
        // be created there. Root ignores this, hence the root check in the test that uses it.
        chmod((home_ + "/.Larkspan").c_str(), 0555);
        break;
    }
  }

  void Check(Ends ends) const {
    switch (ends) {
      case Ends::kNewCopy:
        ExpectNewCopy();
        ExpectNoBackups();
        break;
      case Ends::kOldCopy:
        ExpectOldCopy();
        ExpectNoBackups();
        break;
      // Every leftover backup must still hold its leftover file: none was reused or removed.
      case Ends::kOldCopyBesideStaleBackups:
        ExpectOldCopy();
        for (const std::string& suffix : kBackupSuffixes)
          EXPECT_TRUE(PathExists(app_ + suffix + "/leftover")) << suffix;
        break;
      case Ends::kNoCopy:
        // A partial copy would look installed.
        EXPECT_FALSE(PathExists(app_));
        // Neither the application folder nor the install record may be left behind.
        EXPECT_FALSE(PathExists(app_ + ".installing"));
        ExpectNoBackups();
        break;
      case Ends::kUserFolderFileUntouched:
        EXPECT_EQ(ReadFile(home_ + "/.Larkspan"), "not a folder\n");
        break;
    }
  }
};

TEST_F(InstallStates, EachStartingStateEndsInAKnownTree) {
  // With only _tmp taken, one backup failure is logged and the installation still succeeds, and
  // kNewCopy then shows that no backup remains. A missing package logs nothing at all, not even
  // the local appdata line.
  const InstallCase cases[] = {
      {"no_user_folder", Start::kEmptyHome, Package::kGood, kInstalled, {kExtract, kReady},
       Ends::kNewCopy},
      {"stale_backup_without_app_folder", Start::kStaleBackupOnly, Package::kGood, kInstalled,
       {kExtract, kReady}, Ends::kNewCopy},
      {"app_folder_and_stale_backup", Start::kOldCopyAndStaleBackup, Package::kGood, kInstalled,
       {kLocalAppdata, kNoPidFile,
        "[ERROR] cloud-service(N): failed to backup app from '{APP}' -> '{APP}_tmp'", kExtract,
        kReady},
       Ends::kNewCopy},
      {"ten_stale_backups", Start::kOldCopyAndTenStaleBackups, Package::kGood, kFailed,
       Join({kLocalAppdata, kNoPidFile}, FailedBackups()), Ends::kOldCopyBesideStaleBackups},
      {"damaged_package_with_old_copy", Start::kOldCopy, Package::kDamaged, kFailed,
       {kLocalAppdata, kNoPidFile, kExtract, kRollback}, Ends::kOldCopy},
      // Found out before the client is stopped: nothing is touched.
      {"missing_package_with_old_copy", Start::kOldCopy, Package::kMissing, kFailed, {},
       Ends::kOldCopy},
      {"damaged_package_without_old_copy", Start::kEmptyHome, Package::kDamaged, kFailed,
       {kExtract, kNoRollback}, Ends::kNoCopy},
      {"user_folder_is_a_file", Start::kUserFolderIsAFile, Package::kGood, kFailed,
       {NoRecord(ENOTDIR)}, Ends::kUserFolderFileUntouched},
  };
  for (const InstallCase& c : cases) {
    // Each case starts from an empty HOME.
    std::filesystem::remove_all(home_);
    MakeDirs(home_);
    Run(c);
  }
}

TEST_F(InstallStates, UserFolderWithoutWriteAccessKeepsTheOldCopy) {
  // Root can write into a 0555 folder, so the record would be written and the case would not fail.
  SKIP_IF_ROOT();
  Run({"read_only_user_folder", Start::kReadOnlyUserFolder, Package::kGood, kFailed,
       {kLocalAppdata, kNoPidFile, NoRecord(EACCES)}, Ends::kOldCopy});
}

TEST_F(InstallTest, StopsTheRunningClientOnlyWhenItsProgramIsInstalled) {
  struct Case {
    const char* name;
    bool program_installed;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"program_installed", true, {kLocalAppdata, kExtract, kReady}},
      {"program_missing", false, {kExtract, kReady}},
  };
  // The one good package serves both cases; only HOME is rebuilt for each.
  ASSERT_NO_FATAL_FAILURE(PlacePackage(Package::kGood));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(home_);
    ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
    // Without the client program the installation skips stopping the client, so kLocalAppdata is
    // missing from the expected lines of this case.
    if (!c.program_installed) std::remove((app_ + "/bin/larkspan-drive-ui").c_str());
    // The client checks, when told to stop, that its folder is still in place.
    const std::string pid_file = home_ + "/.Larkspan/ui.pid";
    // The client runs the old copy's program; with the program missing it is
    // some other program, which must be left alone all the same.
    const std::string program =
        c.program_installed ? servicetest::PlaceFakeClient(app_) : std::string(FAKE_CLIENT_PATH);
    // With the program installed, the fake client runs from inside app_. Otherwise it runs from
    // FAKE_CLIENT_PATH outside it. The marker path is passed so the client can check the old copy
    // when told to stop.
    std::unique_ptr<ChildProcess> client =
        ChildProcess::Spawn({program, pid_file, "exits-on-term", app_ + kOldMarker});
    ASSERT_TRUE(client);
    ASSERT_TRUE(servicetest::WaitForFileContent(pid_file,
                                                "pid=" + std::to_string(client->pid()) + "\n"));

    const ProbeRun run = Install();
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.values.at("result"), "0");
    EXPECT_EQ(ServiceLines(run.log), Expand(c.lines));
    if (!c.program_installed) {
      // Signal returning true shows the process was still alive after the installation; Wait must
      // then report SIGKILL, not a clean exit.
      EXPECT_TRUE(client->Signal(SIGKILL)) << "the client was stopped";
    }
    const std::optional<int> status = client->Wait();
    ASSERT_TRUE(status);
    const bool as_expected = c.program_installed
                                 ? servicetest::ExitedWith(*status, fakeclient::kEndedWithWitness)
                                 : servicetest::KilledBy(*status, SIGKILL);
    EXPECT_TRUE(as_expected) << "wait status " << *status;
  }
}

// A package that cannot be unpacked is found out before anything is
// stopped or moved: the running client and the copy stay as they are.
TEST_F(InstallTest, UnusablePackageLeavesTheClientAndTheCopyAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string& package)> place;
    bool needs_non_root;
  };
  // Each place function spoils the good package in its own way. The fifo and folder cases first
  // remove the file so the new node can take its name.
  const Case cases[] = {
      {"unreadable",
       [](const std::string& package) { ASSERT_EQ(chmod(package.c_str(), 0), 0); }, true},
      {"not_an_archive", [](const std::string& package) { WriteFile(package, "not an archive\n"); },
       false},
      {"fifo",
       [](const std::string& package) {
         std::remove(package.c_str());
         ASSERT_EQ(mkfifo(package.c_str(), 0644), 0);
       },
       false},
      {"folder",
       [](const std::string& package) {
         std::remove(package.c_str());
         MakeDirs(package);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A skipped case is only reported and passed over, because GTEST_SKIP would end the remaining
    // cases as well.
    if (c.needs_non_root && testsupport::RunningAsRoot()) {
      std::cout << "[  SKIPPED ] " << c.name << ": root bypasses permissions\n";
      continue;
    }
    std::filesystem::remove_all(home_);
    // remove_all rather than remove, because the folder case leaves a directory in the package's
    // place.
    std::filesystem::remove_all(package_);
    ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
    ASSERT_NO_FATAL_FAILURE(PlacePackage(Package::kGood));
    ASSERT_NO_FATAL_FAILURE(c.place(package_));
    const std::string pid_file = home_ + "/.Larkspan/ui.pid";
    std::unique_ptr<ChildProcess> client = ChildProcess::Spawn(
        {servicetest::PlaceFakeClient(app_), pid_file, "exits-on-term", app_ + kOldMarker});
    ASSERT_TRUE(client);
    ASSERT_TRUE(servicetest::WaitForFileContent(pid_file,
                                                "pid=" + std::to_string(client->pid()) + "\n"));

    const ProbeRun run = Install();
    ASSERT_EQ(run.exit_code, 0);
    // The install fails with reason "other", while the old copy still counts as an installed
    // client.
    EXPECT_EQ(run.values.at("result"), "-1");
    EXPECT_EQ(run.values.at("reason"), "other");
    EXPECT_EQ(run.values.at("client_installed"), "1");
    // The service logs nothing; exactly one extractor line gives the reason.
    EXPECT_TRUE(ServiceLines(run.log).empty());
    EXPECT_EQ(testsupport::UnitLines(run.log, {"extractor"}).size(), 1u) << "why, in one line";
    // Signal(0) only tests that the process exists: the client must still be running.
    EXPECT_TRUE(client->Signal(0)) << "the client was stopped";
    ExpectOldCopy();
    ExpectNoBackups();
  }
}

// The launcher's cycle with the sample client: install, start, upgrade
// (which stops the running client), start again, stop.
TEST_F(InstallTest, SampleClientGoesThroughAnUpgradeCycle) {
  // The start script detaches the client; as subreaper this process inherits
  // it and can reap it, instead of an init that may leave it a zombie.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  // HOME is set for the in-process PostUpgrade calls; the probe runs get home_ passed to them
  // directly.
  ScopedEnv env("HOME", home_);
  const std::string pid_file = home_ + "/.Larkspan/ui.pid";
  auto versions = [&] { return servicetest::RunProbe(root_ + "/bin", home_, "versions"); };
  // PostUpgrade runs the start script, which writes "pid=N"; the number is read after the four
  // characters of "pid=", so "pid=4242\n" gives 4242. A result of 0 or less yields no process.
  auto start_client = [&]() -> std::unique_ptr<ChildProcess> {
    LinuxService().PostUpgrade();
    const std::string record = ReadFile(pid_file);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(record.rfind("pid=", 0), 0u) << "no client record after the start: " << record;
    const pid_t pid = std::atoi(record.c_str() + 4);
    return pid > 0 ? ChildProcess::Adopt(pid) : nullptr;
  };

  ASSERT_TRUE(servicetest::MakeSamplePackage(package_, 100, root_ + "/INFO"));
  // need_upgrade reads "1" before each install and "0" once build 101 is in place.
  EXPECT_EQ(versions().values["need_upgrade"], "1");
  EXPECT_EQ(Install().values["result"], "0");
  std::unique_ptr<ChildProcess> first = start_client();
  ASSERT_TRUE(first);

  ASSERT_TRUE(servicetest::MakeSamplePackage(package_, 101, root_ + "/INFO"));
  EXPECT_EQ(versions().values["need_upgrade"], "1");
  const ProbeRun upgrade = Install();
  EXPECT_EQ(upgrade.values.at("result"), "0");
  // The pid file exists during the upgrade, so there is no "does not exist" line; the client is
  // stopped and exits 0.
  EXPECT_EQ(ServiceLines(upgrade.log), Expand({kLocalAppdata, kExtract, kReady}));
  std::optional<int> status = first->Wait();
  ASSERT_TRUE(status);
  EXPECT_TRUE(servicetest::ExitedWith(*status, 0)) << "wait status " << *status;
  EXPECT_EQ(servicetest::BuildLine(app_ + "/INFO"), "build_version=101");
  EXPECT_EQ(versions().values["need_upgrade"], "0");

  std::unique_ptr<ChildProcess> second = start_client();
  ASSERT_TRUE(second);
  // The second start must produce a new process, not report the stopped one.
  EXPECT_NE(second->pid(), first->pid());
  // start-stop stop ends the second client with exit 0 and removes its pid file.
  EXPECT_EQ(servicetest::RunProgram(app_ + "/package/start-stop", {"stop"}), 0);
  status = second->Wait();
  ASSERT_TRUE(status);
  EXPECT_TRUE(servicetest::ExitedWith(*status, 0)) << "wait status " << *status;
  EXPECT_FALSE(PathExists(pid_file));
}

// The room left on the file system of path, in bytes.
unsigned long long FreeBytes(const std::string& path) {
  // f_bavail counts the blocks free to unprivileged users; times f_frsize gives bytes, for example
  // 1000 × 4096 = 4096000. The cast happens before multiplying so the product is done in 64 bits.
  struct statvfs fs {};
  EXPECT_EQ(statvfs(path.c_str(), &fs), 0) << path;
  return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
}

// size bytes that no compressor shrinks.
void WriteNoise(const std::string& path, size_t size) {
  std::ifstream random("/dev/urandom", std::ios::binary);
  std::ofstream out(path, std::ios::binary);
  std::vector<char> block(1 << 16);
  // The loop runs whole blocks and then the remainder. For a size of 100000: 65536, then 34464;
  // written reaches 131072 and the loop stops.
  for (size_t written = 0; written < size; written += block.size()) {
    const size_t part = std::min(block.size(), size - written);
    random.read(block.data(), static_cast<std::streamsize>(part));
    out.write(block.data(), static_cast<std::streamsize>(part));
  }
  ASSERT_TRUE(out.good()) << path;
}

// A home folder on the small file system (see SmallFileSystem).
std::unique_ptr<TempDir> SmallHome(const testsupport::SmallFileSystem& small_fs) {
  // TMPDIR points at the small file system while the TempDir is made, so the home folder is
  // created there.
  ScopedEnv tmpdir("TMPDIR", small_fs.path());
  auto home = std::make_unique<TempDir>("home");
  EXPECT_FALSE(home->path().empty());
  return home;
}

// The sample client of the given build, unpacked into stage.
void StageSampleClient(const std::string& stage, int build, const std::string& scratch) {
  // The build is packed into scratch and unpacked into stage, so payload files can be added before
  // packing again.
  MakeDirs(stage);
  ASSERT_TRUE(servicetest::MakeSamplePackage(scratch, build));
  ASSERT_TRUE(servicetest::Unpack(scratch, stage));
}

TEST_F(InstallTest, PackageThatDoesNotFitRollsBackToTheOldCopy) {
  const testsupport::SmallFileSystem small_fs;
  if (small_fs.path().empty()) GTEST_SKIP() << "LARKSPAN_TEST_SMALL_FS names no small file system";
  // 4 << 20 is 4194304 bytes. The test needs this payload not to fit, so it skips when there is
  // more room.
  constexpr size_t kPayloadBytes = 4 << 20;
  if (FreeBytes(small_fs.path()) > kPayloadBytes)
    GTEST_SKIP() << small_fs.path() << " has room for the payload";
  const std::unique_ptr<TempDir> small_home = SmallHome(small_fs);
  const std::string home = small_home->path();
  const std::string app = home + "/.Larkspan/Larkspan.app";

  // The old copy fits; the new package carries incompressible data that does not.
  const std::string old_package = dir_.sub("old.kpk");
  // The old copy, without the payload, fits on the small file system.
  ASSERT_TRUE(servicetest::MakeSamplePackage(old_package, kOldBuild));
  MakeDirs(app);
  ASSERT_TRUE(servicetest::Unpack(old_package, app));
  WriteFile(app + kOldMarker, "old copy\n");
  const std::string stage = dir_.sub("stage");
  ASSERT_NO_FATAL_FAILURE(StageSampleClient(stage, kNewBuild, dir_.sub("new.kpk")));
  ASSERT_NO_FATAL_FAILURE(WriteNoise(stage + "/payload.bin", kPayloadBytes));
  MakeDirs(root_ + "/package");
  // The new package is the sample client of build 200 plus the incompressible payload.
  ASSERT_TRUE(servicetest::Pack(package_, stage, {"INFO", "bin", "package", "payload.bin"}));

  const ProbeRun run = servicetest::RunProbe(root_ + "/bin", home, "install");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.values.at("result"), "-1");
  // A failure caused by a full file system reports "out_of_space", not "other", and the old copy
  // still counts as installed.
  EXPECT_EQ(run.values.at("reason"), "out_of_space");
  EXPECT_EQ(run.values.at("client_installed"), "1");
  // Built by hand rather than through Expand, because this home lies on the small file system and
  // not at home_.
  const std::vector<std::string> expected = {
      kLocalAppdata, "[DEBUG] linux/linux-service(N): pid file '" + home +
                         "/.Larkspan/ui.pid' does not exist, no need to terminate",
      "[INFO] cloud-service(N): extract package: '" + package_ + "' -> '" + app + "'",
      kRollback};
  EXPECT_EQ(ServiceLines(run.log), expected);
  EXPECT_EQ(ReadFile(app + kOldMarker), "old copy\n");
  EXPECT_EQ(servicetest::BuildLine(app + "/INFO"), "build_version=" + std::to_string(kOldBuild));
  // Neither the partly written payload nor the backup folder may remain after the rollback.
  EXPECT_FALSE(PathExists(app + "/payload.bin"));
  EXPECT_FALSE(PathExists(app + "_tmp"));
}

// Unchanged files are linked to the old copy, not written again: an upgrade
// needs room only for what changed, even where two whole copies do not fit.
TEST_F(InstallTest, UpgradeNeedsRoomOnlyForWhatChanged) {
  const testsupport::SmallFileSystem small_fs;
  if (small_fs.path().empty()) GTEST_SKIP() << "LARKSPAN_TEST_SMALL_FS names no small file system";
  const std::unique_ptr<TempDir> small_home = SmallHome(small_fs);
  const std::string home = small_home->path();
  const std::string app = home + "/.Larkspan/Larkspan.app";
  // The payload takes 60% of the room: a second whole copy cannot fit.
  const size_t payload_bytes = static_cast<size_t>(FreeBytes(home) * 6 / 10);

  const std::string old_stage = dir_.sub("old-stage");
  ASSERT_NO_FATAL_FAILURE(StageSampleClient(old_stage, kOldBuild, dir_.sub("old-client.kpk")));
  // The payload takes 60% of the free room: with 10 MB free it is 6 MB, and two whole copies would
  // need 12 MB.
  ASSERT_NO_FATAL_FAILURE(WriteNoise(old_stage + "/payload.bin", payload_bytes));
  WriteFile(old_stage + "/changed.txt", "old build\n");
  const std::vector<std::string> entries = {"INFO", "bin", "package", "payload.bin", "changed.txt"};
  ASSERT_TRUE(servicetest::Pack(dir_.sub("old.kpk"), old_stage, entries));
  MakeDirs(app);
  ASSERT_TRUE(servicetest::Unpack(dir_.sub("old.kpk"), app));

  const std::string new_stage = dir_.sub("new-stage");
  ASSERT_NO_FATAL_FAILURE(StageSampleClient(new_stage, kNewBuild, dir_.sub("new-client.kpk")));
  // The same payload bytes go into the new build, so only changed.txt and the build files differ
  // from the old copy.
  std::filesystem::copy_file(old_stage + "/payload.bin", new_stage + "/payload.bin");
  WriteFile(new_stage + "/changed.txt", "new build\n");
  MakeDirs(root_ + "/package");
  ASSERT_TRUE(servicetest::Pack(package_, new_stage, entries));

  const ProbeRun run = servicetest::RunProbe(root_ + "/bin", home, "install");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.values.at("result"), "0");
  // The installed tree must match the new stage, including the payload that was linked rather than
  // written.
  EXPECT_EQ(testsupport::TreeState(app, false), testsupport::TreeState(new_stage, false));
  EXPECT_FALSE(PathExists(app + "_tmp"));
  EXPECT_FALSE(PathExists(app + ".installing"));
}

// A package that fails part-way over an upgrade, after unchanged files were
// linked to the old copy: the old copy comes back as it was, its bytes,
// modes and times, and its files no longer shared.
TEST_F(InstallTest, DamagedPackageOverAnUpgradeBringsTheOldCopyBackWhole) {
  ASSERT_NO_FATAL_FAILURE(MakeOldCopy());
  // A snapshot of the old copy is taken before the install so that it can be compared after the
  // rollback.
  const std::map<std::string, std::string> before = testsupport::TreeState(app_, true);
  ASSERT_NO_FATAL_FAILURE(PlacePackage(Package::kDamaged));

  const ProbeRun run = Install();
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.values.at("result"), std::to_string(kFailed));
  // After the rollback the tree must equal the snapshot exactly.
  EXPECT_EQ(testsupport::TreeState(app_, true), before);
  ExpectNoBackups();
  // The client program, the same in both builds, had been linked.
  const std::vector<std::string> spared = testsupport::UnitLines(run.log, {"extractor"});
  // At least one extractor line must mention the old copy without reporting ": 0 files linked",
  // which shows that linking happened before the package failed.
  EXPECT_TRUE(std::any_of(spared.begin(), spared.end(), [](const std::string& line) {
    return line.find("from the old copy") != std::string::npos &&
           line.find(": 0 files linked") == std::string::npos;
  })) << "no file was linked";
}

struct AgedCase {
  const char* name;
  bool aged_folder;
};

// Both with and without .Larkspan/app, the folder must be absent afterwards, Larkspan.app must be
// kept, and the removal line must be logged.
TEST(RemoveAgedFolders, RemovesTheOldLayoutsFolderAndLogsEveryTime) {
  for (const AgedCase& c : {AgedCase{"aged_folder_with_content", true},
                            AgedCase{"no_aged_folder", false}}) {
    SCOPED_TRACE(c.name);
    TempDir home;
    ScopedEnv env("HOME", home.path());
    if (c.aged_folder) WriteFile(home.sub(".Larkspan/app/deep/er/file"), "x");
    WriteFile(home.sub(".Larkspan/Larkspan.app/INFO"), "[Version]\n");
    LinuxService service;
    LogCapture log;
    service.RemoveAgedFolders();
    EXPECT_FALSE(PathExists(home.sub(".Larkspan/app")));
    EXPECT_TRUE(PathExists(home.sub(".Larkspan/Larkspan.app/INFO")));
    const std::vector<std::string> expected = {
        "[INFO] cloud-service(N): removing aged app folder " + home.sub(".Larkspan/app")};
    EXPECT_EQ(ServiceLines(log.Lines()), expected);
  }
}

}  // namespace
