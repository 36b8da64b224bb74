#include "cloud-service.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "config.h"
#include "extractor.h"
#include "file/file-op.h"
#include "log.h"

namespace {

const char* const kComponent = "service_debug";
// The number of backup names tried, attempts 0 to 9.
const int MAX_RENAME_COUNT = 10;
// Version files are a few lines; anything larger is not one.
constexpr off_t kMaxVersionFileSize = 1 << 20;

ustring FromQString(const QString& text) {
  return ustring(text.toUtf8().constData());
}

// Backup name for one attempt: app_dir + "_tmp", then the attempt number
// from the second attempt on, so no name ends in "_tmp0".
ustring GetAppBackupDir(const ustring& app_dir, int tries) {
  ustring name = app_dir + "_tmp";
  if (tries == 0) {
    return name;
  }
  char suffix[8];
  if (snprintf(suffix, sizeof(suffix), "%d", tries) < 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent,
                   "[ERROR] cloud-service(%d): snprintf failed (continuing without postfix)",
                   __LINE__);
    suffix[0] = '\0';
  }
  return name + suffix;
}

// Removes a copy of the client or a backup, read-only folders included.
// False (logged) when something of it is left.
bool RemoveCopy(const ustring& dir) {
  if (FSRemoveForce(dir) == 0) return true;
  const int err = errno;
  Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] cloud-service(%d): failed to remove '%s': %s\n",
                 __LINE__, dir.c_str(), strerror(err));
  return false;
}

// Removes the backups of attempts 0 to last; the names that were in the way
// are stale backups of earlier runs. One that cannot be removed is logged
// and left for the next installation's cleanup, which takes every name up
// to the last one it tried.
void RemoveBackups(const ustring& app_dir, int last) {
  for (int i = 0; i <= last; ++i) {
    RemoveCopy(GetAppBackupDir(app_dir, i));
  }
}

// ---- The record of an installation under way ------------------------------
//
// app_dir + ".installing" says which step the installation has reached and,
// as "backup=N", the attempt number of the backup name that holds (or is
// about to hold) the old copy; without it there was no old copy. A run that
// dies, or that cannot put the old copy back, leaves the record behind, and
// it tells the next run where the complete copy is.

// Renaming the old copy to the backup name.
const char* const kStepBackup = "backup";
// The old copy is under the backup name; the new one is being unpacked.
const char* const kStepUnpack = "unpack";
// The new copy is complete and on disk; the backups are being removed.
const char* const kStepCleanup = "cleanup";

struct InstallRecord {
  ustring step;     // one of the steps above; empty when unreadable
  int backup = -1;  // attempt number of the backup name; -1: none
};

ustring GetInstallRecordPath(const ustring& app_dir) {
  return app_dir + ".installing";
}

// Records the step before taking it. False (logged, errno as the write left
// it) when the record cannot be written: the step must not be taken then,
// since a run that died in it could not be repaired.
bool RecordInstallStep(const ustring& app_dir, const char* step, int backup) {
  std::string text = std::string("step=") + step + "\n";
  if (backup >= 0) text += "backup=" + std::to_string(backup) + "\n";
  const ustring path = GetInstallRecordPath(app_dir);
  // A first installation may find no per-user folder yet; when it cannot be
  // made, the write says why.
  FSMKDirP(FSParentPath(app_dir), nullptr, false, FS_DEFAULT_MODE);
  if (WriteFileDurably(path, text) == 0) {
    return true;
  }
  const int err = errno;
  Logger::LogMsg(Logger::L_ERR, kComponent,
                 "[ERROR] cloud-service(%d): failed to write install record '%s': %s\n", __LINE__,
                 path.c_str(), strerror(err));
  errno = err;
  return false;
}

// Also removes what a run that died while writing the record left of it. A
// record that stays makes the next start check the copy again, no more.
void ClearInstallRecord(const ustring& app_dir) {
  const ustring path = GetInstallRecordPath(app_dir);
  for (const ustring& name : {path, path + ".part"}) {
    if (unlink(name.c_str()) != 0 && errno != ENOENT) {
      const int err = errno;
      Logger::LogMsg(Logger::L_ERR, kComponent,
                     "[ERROR] cloud-service(%d): failed to remove '%s': %s\n", __LINE__,
                     name.c_str(), strerror(err));
    }
  }
}

// The record left by an earlier run; false when there is none. A record
// that cannot be read gives an empty step.
bool ReadInstallRecord(const ustring& app_dir, InstallRecord* record) {
  const ustring path = GetInstallRecordPath(app_dir);
  if (!IsFileExist(path, false)) return false;
  Config config;
  if (config.read(path) < 0) return true;
  const ustring backup = config["backup"];
  if (!backup.empty()) {
    char* end = nullptr;
    const long number = std::strtol(backup.c_str(), &end, 10);
    if (*end != '\0' || number < 0 || number >= MAX_RENAME_COUNT) return true;
    record->backup = static_cast<int>(number);
  }
  record->step = config["step"];
  return true;
}

// The one way out of a failed installation, for the rollback and for the
// repair of a run that died: removes the partial new copy at app_dir, moves
// the old copy back from backup number `backup` (-1: there is none, a
// first installation) and clears the record. When a step fails (logged),
// the record stays as it is, so that the next start finishes the job; the
// old copy is then in place or under the recorded backup name. Never a
// cleared record with a partial copy in place.
bool RollBack(const ustring& app_dir, int backup) {
  if (!RemoveCopy(app_dir)) return false;
  if (backup >= 0) {
    const ustring backup_dir = GetAppBackupDir(app_dir, backup);
    if (FSRename(backup_dir, app_dir, false) != 0) {
      Logger::LogMsg(Logger::L_ERR, kComponent,
                     "[ERROR] cloud-service(%d): failed to restore app from '%s' -> '%s'\n",
                     __LINE__, backup_dir.c_str(), app_dir.c_str());
      return false;
    }
  }
  ClearInstallRecord(app_dir);
  return true;
}

// Since the application folder is renamed atomically, the complete copy is
// either the application folder or the backup: before the rename (and after
// a rollback) the old copy is in place, during the unpacking it is the
// backup, and during the cleanup the new copy is in place while the backup
// may be half removed.
//
// Puts that complete copy in place as the application folder, so that a new
// installation starts from a sound state and even a failed one leaves a
// complete copy. False when that could not be done (logged); the record
// then stays for the next run.
bool RestoreCompleteCopy(const ustring& app_dir, const InstallRecord& record) {
  if (record.step == kStepCleanup) {
    RemoveBackups(app_dir, std::max(record.backup, 0));
    return true;
  }
  const bool unpacking = record.step == kStepUnpack;
  if (!unpacking && record.step != kStepBackup) {
    return true;  // a record of unknown form says nothing certain
  }
  if (record.backup < 0) {
    // A first installation: there is no old copy, only a partial new one.
    return !unpacking || RollBack(app_dir, -1);
  }
  const ustring backup_dir = GetAppBackupDir(app_dir, record.backup);
  // Before the unpacking a missing application folder means the rename was
  // done; once unpacking, a missing backup means the rollback was done.
  const bool moved_aside =
      IsFileExist(backup_dir, false) && (unpacking || !IsFileExist(app_dir, false));
  return !moved_aside || RollBack(app_dir, record.backup);
}

// Flushes the new copy to the disk before the old one may go. False
// (logged, errno as the flush left it) when the file system reports that it
// could not.
bool FlushCopy(const ustring& app_dir) {
  if (SyncFileSystem(app_dir) == 0) return true;
  const int err = errno;
  Logger::LogMsg(Logger::L_ERR, kComponent,
                 "[ERROR] cloud-service(%d): failed to flush '%s' to disk: %s\n", __LINE__,
                 app_dir.c_str(), strerror(err));
  errno = err;
  return false;
}

// The home folder of the passwd entry of the effective user; empty when
// there is none.
ustring HomeFromPasswd() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
    return ustring();
  }
  return FromQString(QDir::cleanPath(QString::fromUtf8(found->pw_dir)));
}

// folder + "/" + name, or empty when there is no folder: without a home
// folder there is no per-user path, rather than one below "/".
ustring BelowIfAny(const ustring& folder, const char* name) {
  if (folder.empty()) return ustring();
  return folder + "/" + name;
}

void ReadVersionKey(QSettings& settings, const char* key, ustring& field) {
  if (settings.contains(key)) {
    field = FromQString(settings.value(key, QString()).toString());
  }
}

// Reads the "Version" group of an INI file into a version record. A missing
// file reads as empty; absent keys leave their fields as they were. What is
// not a regular file of at most 1 MiB (a FIFO, a link to /dev/zero) is not
// read, with a warning.
template <typename Record>
void ReadVersionFile(const ustring& path, Record& record) {
  if (UniqueFd(FSOpenRegularFile(path, kMaxVersionFileSize)).get() < 0) {
    const int err = errno;
    if (err != ENOENT) {
      Logger::LogMsg(Logger::L_WARNING, kComponent,
                     "[WARNING] cloud-service(%d): cannot read version file '%s': %s\n", __LINE__,
                     path.c_str(), err == EINVAL ? "not a regular file" : strerror(err));
    }
    return;
  }
  // Read by name once checked: the settings cache files by name, size and
  // time, so a descriptor's /proc name would mix up two version files. Only
  // the file's owner could put something else there in between.
  QSettings settings(QString::fromUtf8(path.c_str()), QSettings::IniFormat);
  settings.beginGroup("Version");
  ReadVersionKey(settings, "major_version", record.major_version);
  ReadVersionKey(settings, "minor_version", record.minor_version);
  ReadVersionKey(settings, "build_version", record.build_version);
  ReadVersionKey(settings, "icon_overlay_version", record.icon_overlay_version);
}

}  // namespace

Service::Service() : timeout(0) {}

Service::~Service() = default;

void Service::SetTimeout(int timeout) {
  this->timeout = timeout;
}

ustring Service::GetUserInstallPath() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return FromQString(QDir::homePath());
  }
  return HomeFromPasswd();
}

ustring Service::GetRootLarkspanInstallPath() {
  return FromQString(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + ".."));
}

ustring Service::GetRootLarkspanResourceInstallPath() {
  return GetRootLarkspanInstallPath() + "";
}

ustring Service::GetUserLarkspanInstallPath() {
  return BelowIfAny(GetUserInstallPath(), ".Larkspan");
}

ustring Service::GetUserLarkspanAppInstallPath() {
  return BelowIfAny(GetUserLarkspanInstallPath(), "Larkspan.app");
}

ustring Service::GetUserLarkspanDataInstallPath() {
  return BelowIfAny(GetUserLarkspanInstallPath(), "data");
}

void Service::LoadTargetVersion() {
  const ustring path = GetRootLarkspanResourceInstallPath() + "/" + "INFO";
  const VersionInfo& v = target_version;
  ReadVersionFile(path, target_version);
  Logger::LogMsg(Logger::L_INFO, kComponent,
                 "[INFO] cloud-service(%d): target_version = (%s, %s, %s, %s)\n", __LINE__,
                 v.major_version.c_str(), v.minor_version.c_str(), v.build_version.c_str(),
                 v.icon_overlay_version.c_str());
}

void Service::LoadSourceVersion() {
  const ustring app_dir = GetUserLarkspanAppInstallPath();
  const ustring path = app_dir + "/" + "INFO";
  if (app_dir.empty() || !IsFileExist(path, false)) {
    Logger::LogMsg(Logger::L_INFO, kComponent,
                   "[INFO] cloud-service(%d): source does not exist\n", __LINE__);
    return;
  }
  const VersionInfo& v = source_version;
  ReadVersionFile(path, source_version);
  Logger::LogMsg(Logger::L_INFO, kComponent,
                 "[INFO] cloud-service(%d): source_version = (%s, %s, %s, %s)\n", __LINE__,
                 v.major_version.c_str(), v.minor_version.c_str(), v.build_version.c_str(),
                 v.icon_overlay_version.c_str());
}

bool Service::HasInstallRecord() {
  return IsFileExist(GetInstallRecordPath(per_user_install_path), false);
}

bool Service::FindUnfinishedInstallation() {
  if (!HasInstallRecord()) {
    return false;
  }
  Logger::LogMsg(Logger::L_NOTICE, kComponent,
                 "[NOTE] cloud-service(%d): last installation did not finish, installing again\n",
                 __LINE__);
  return true;
}

int Service::PrepareUserEnv() {
  const ustring app_dir = per_user_install_path;
  ustring backup_dir;
  int tries = 0;
  failure_reason = FailureReason::kOther;

  InstallRecord unfinished;
  if (ReadInstallRecord(app_dir, &unfinished) && !RestoreCompleteCopy(app_dir, unfinished)) {
    return -1;
  }

  if (IsFileExist(app_dir, false)) {
    for (;;) {
      backup_dir = GetAppBackupDir(app_dir, tries);
      if (!RecordInstallStep(app_dir, kStepBackup, tries)) {
        NoteWriteError(errno);
        ClearInstallRecord(app_dir);  // nothing was moved
        return -1;
      }
      if (FSRename(app_dir, backup_dir, false) == 0) {
        break;
      }
      Logger::LogMsg(Logger::L_ERR, kComponent,
                     "[ERROR] cloud-service(%d): failed to backup app from '%s' -> '%s'\n",
                     __LINE__, app_dir.c_str(), backup_dir.c_str());
      if (++tries == MAX_RENAME_COUNT) {
        Logger::LogMsg(Logger::L_ERR, kComponent,
                       "[ERROR] cloud-service(%d): failed to backup app from '%s' -> '%s' at max "
                       "retries, exiting\n",
                       __LINE__, app_dir.c_str(), backup_dir.c_str());
        ClearInstallRecord(app_dir);
        return -1;
      }
    }
  }

  const int backup = backup_dir.empty() ? -1 : tries;
  if (!RecordInstallStep(app_dir, kStepUnpack, backup)) {
    NoteWriteError(errno);
    // Nothing is unpacked yet: only a moved old copy has to come back.
    if (backup >= 0) RollBack(app_dir, backup);
    return -1;
  }
  if (ExtractPackage(backup_dir) != 0 || !FlushCopy(app_dir)) {
    NoteWriteError(errno);
    if (backup < 0) {
      Logger::LogMsg(Logger::L_ERR, kComponent,
                     "[ERROR] cloud-service(%d): Failed to extract package, and no old "
                     "installation to rollback\n",
                     __LINE__);
    } else {
      Logger::LogMsg(Logger::L_ERR, kComponent,
                     "[ERROR] cloud-service(%d): Failed to extract package, rollback to old "
                     "installation\n",
                     __LINE__);
    }
    RollBack(app_dir, backup);
    return -1;
  }

  Logger::LogMsg(Logger::L_INFO, kComponent,
                 "[INFO] cloud-service(%d): user installation is ready, removing backup app\n",
                 __LINE__);
  if (!RecordInstallStep(app_dir, kStepCleanup, tries)) {
    NoteWriteError(errno);
    RollBack(app_dir, backup);
    return -1;
  }
  RemoveBackups(app_dir, tries);
  // Cleared whatever the removal gave: a backup that cannot be removed must
  // not make every later start install again.
  ClearInstallRecord(app_dir);
  return 0;
}

int Service::ExtractPackage(const ustring& old_copy) {
  const ustring package = GetPackagePath();
  // The application folder as the job resolved it: for a copy linked from
  // another disk, the link's target, so that the link stays.
  const ustring target = per_user_install_path;
  if (FSMKDir(target, true) < 0) {
    const int err = errno;
    Logger::LogMsg(Logger::L_ERR, kComponent,
                   "[ERROR] cloud-service(%d): failed to create folder: '%s'\n", __LINE__,
                   target.c_str());
    errno = err;
    return -1;
  }
  Logger::LogMsg(Logger::L_INFO, kComponent,
                 "[INFO] cloud-service(%d): extract package: '%s' -> '%s'\n", __LINE__,
                 package.c_str(), target.c_str());
  Extractor extractor;
  extractor.SetSource(package);
  extractor.SetTarget(target);
  extractor.SetOldCopy(old_copy);
  if (extractor.Extract() != 0) {
    errno = extractor.LastErrno();
    return -1;
  }
  return 0;
}

void Service::RemoveAgedFolders() {
  const ustring user_folder = GetUserLarkspanInstallPath();
  if (user_folder.empty()) return;  // no home folder: nothing of ours anywhere
  const ustring aged = user_folder + "/app";
  Logger::LogMsg(Logger::L_INFO, kComponent,
                 "[INFO] cloud-service(%d): removing aged app folder %s\n", __LINE__,
                 aged.c_str());
  FSRemoveForce(aged);
}

Service::FailureReason Service::LastFailureReason() const {
  return failure_reason;
}

void Service::NoteWriteError(int err) {
  if (err == ENOSPC || err == EDQUOT) failure_reason = FailureReason::kOutOfSpace;
}

ustring Service::GetPackagePath() {
  return GetRootLarkspanResourceInstallPath() + "/package/larkspan.kpk";
}

bool Service::PackageUsable() {
  Extractor extractor;
  extractor.SetSource(GetPackagePath());
  return extractor.CheckSource() == 0;
}

void Service::ResolveLinkedCopy() {
  const ustring link = GetUserLarkspanAppInstallPath();
  FILE_INFO info;
  if (link.empty() || GetFileInfo(link, info) != 0 || info.type != FT_SLINK) return;
  ustring target = link;
  struct stat st;
  if (FSGetRealPath(target) != 0 || stat(target.c_str(), &st) != 0) {
    ustring text;
    FSReadSymbolicLink(link, text);
    Logger::LogMsg(Logger::L_WARNING, kComponent,
                   "[WARNING] cloud-service(%d): '%s' links to '%s', which is missing; installing "
                   "in its place\n",
                   __LINE__, link.c_str(), text.c_str());
    return;
  }
  // Only a folder of the user's own is worked on where it lies.
  if (S_ISDIR(st.st_mode) && st.st_uid == geteuid()) per_user_install_path = target;
}

void Service::LockInstallation() {
  const ustring user_folder = GetUserLarkspanInstallPath();
  if (user_folder.empty()) return;
  const ustring path = user_folder + "/launcher.lock";
  FSMakeOwnFolder(user_folder);
  // Read-only: flock needs no write access, and a lock file that lost its
  // write bit still works.
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!fd.valid()) {
    const int err = errno;
    Logger::LogMsg(Logger::L_WARNING, kComponent,
                   "[WARNING] cloud-service(%d): cannot open lock '%s': %s, going on without it\n",
                   __LINE__, path.c_str(), strerror(err));
    return;
  }
  if (FSFlock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      Logger::LogMsg(Logger::L_NOTICE, kComponent,
                     "[NOTE] cloud-service(%d): another launcher is installing in '%s', waiting "
                     "for it\n",
                     __LINE__, user_folder.c_str());
    }
    if (err != EWOULDBLOCK || FSFlock(fd.get(), LOCK_EX) != 0) {
      const int lock_err = err == EWOULDBLOCK ? errno : err;
      Logger::LogMsg(Logger::L_WARNING, kComponent,
                     "[WARNING] cloud-service(%d): cannot lock '%s': %s, going on without it\n",
                     __LINE__, path.c_str(), strerror(lock_err));
      return;
    }
  }
  install_lock = std::move(fd);
}

void Service::UnlockInstallation() {
  install_lock.reset();
}
