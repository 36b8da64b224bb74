// Service: the upgrade service the launcher's worker drives. It holds the
// user's application folder and the two version records, and implements the
// platform-neutral steps: version loading, package extraction, backup and
// rollback. A platform class (LinuxService) supplies process handling, the
// upgrade decision and the start of the client.
//
// Nothing here throws; failures come back as int results (0 or -1) and log
// lines under the component "service_debug".
#pragma once

#include "unique_handles.h"
#include "ustring/ustring.h"

class Service {
 public:
  // Why an installation failed, as far as the user can act on it.
  enum class FailureReason {
    kOutOfSpace,  // ENOSPC or EDQUOT while writing the new copy or its record
    kOther,
  };

  virtual ~Service();

  // Stops the user's running client, if any.
  virtual void StopService() = 0;
  // Stores a time limit; nothing reads it.
  virtual void SetTimeout(int timeout);
  // Installs the package into the user's application folder, keeping the old
  // folder as a backup until the new one is complete. 0 or -1.
  virtual int HandlePackageUpgrade() = 0;
  // Starts the user's client again; runs after every job.
  virtual void PostUpgrade() = 0;
  // Loads and logs the target record, then the source record.
  virtual void PreUpgrade() = 0;
  // Whether an installation is needed; relies on PreUpgrade having run.
  virtual bool IsNeedUpgrade() = 0;
  // Why the last HandlePackageUpgrade that returned -1 failed: out of space
  // when the unpacking, the flush of the new copy or a write of the
  // installation record met a full disk or quota; kOther for every other
  // failure (a package that cannot be read included).
  virtual FailureReason LastFailureReason() const;
  // Whether the user's copy holds the client program now: after a failure,
  // whether the previous version is still there to be started.
  virtual bool ClientInstalled() = 0;

  // Removes HOME/.Larkspan/app, a folder of an older layout. Logs its path on
  // every call; a missing folder or a failed removal is not reported.
  void RemoveAgedFolders();

  // Every path of the system comes from these. Each call asks the framework
  // again; nothing is cached or tested for existence, and the separator is
  // always added (a HOME of "/" gives "//.Larkspan").
  // HOME: QDir::homePath(), in UTF-8; when HOME is unset or empty, the home
  // folder of the user's passwd entry; empty when there is none either, and
  // then every per-user path below is empty too.
  static ustring GetUserInstallPath();
  // ROOT: the parent of the running executable's folder, ".." resolved as
  // text. Needs a QCoreApplication.
  static ustring GetRootLarkspanInstallPath();
  // The same value as GetRootLarkspanInstallPath().
  static ustring GetRootLarkspanResourceInstallPath();
  // HOME/.Larkspan, the per-user folder.
  static ustring GetUserLarkspanInstallPath();
  // HOME/.Larkspan/Larkspan.app, the user's copy of the client.
  static ustring GetUserLarkspanAppInstallPath();
  // HOME/.Larkspan/data; no operation uses it.
  static ustring GetUserLarkspanDataInstallPath();

 protected:
  // One version file's "Version" group, as text; empty until read.
  struct VersionInfo {
    ustring major_version;
    ustring minor_version;
    ustring build_version;  // the only field the upgrade decision reads
    ustring icon_overlay_version;
  };

  Service();

  // Makes the application folder (per_user_install_path, and missing
  // parents) and unpacks ROOT/package/larkspan.kpk into it, taking the
  // files that have not changed from old_copy (the old copy under its
  // backup name; empty for none) as hard links. 0 on success,
  // -1 when the folder cannot be made, otherwise the extractor's result. A
  // failed extraction leaves what it wrote, and errno as the extractor's
  // LastErrno.
  virtual int ExtractPackage(const ustring& old_copy);
  // Fills source_version from HOME/.Larkspan/Larkspan.app/INFO. A missing
  // file is logged and leaves the record as it was; absent keys leave their
  // fields unchanged.
  virtual void LoadSourceVersion();
  // Fills target_version from ROOT/INFO. A missing file or group yields no
  // entries, so the fields keep their values.
  virtual void LoadTargetVersion();
  // Moves the application folder aside (up to ten backup names), extracts
  // the package and flushes it to the disk, then removes the backups (0) or
  // puts the old folder back (-1). Read-only folders in a copy do not stop
  // its removal.
  // While it works, HOME/.Larkspan/Larkspan.app.installing records how far
  // it got; a run that died leaves it behind, and the next call first puts
  // the complete copy back in place (the old one, or the new one when only
  // the backups were left to remove) and then installs as usual.
  // A failed unpacking (the flush of the new copy included) ends with the
  // old copy back in place, or with no copy after a first installation;
  // when that cannot be done the record stays, the old copy is under its
  // backup name, and the next call finishes the job. A step whose record
  // cannot be written is not taken. Every failure is logged.
  virtual int PrepareUserEnv();
  // Whether the last installation died before it finished (its record is
  // still there); logs a note when so.
  bool FindUnfinishedInstallation();
  // The same, without the note.
  bool HasInstallRecord();
  // Takes the installation lock of the home folder, HOME/.Larkspan/
  // launcher.lock, waiting (with a note) while another launcher holds it:
  // two launchers on one home folder, from any session, installation root
  // or machine, must not install at once. Held until UnlockInstallation or
  // the end of the service. Without a lock (none can be opened or taken; a
  // warning) the run goes on as before.
  void LockInstallation();
  void UnlockInstallation();
  // When the application folder is a symbolic link to a folder of the
  // user's (a copy moved to another disk and linked back), works on the
  // link's target from now on: the backup, the unpacking and the removals
  // happen beside it, on its file system, and the link stays. A link whose
  // target is missing is logged and replaced by an installation as before.
  void ResolveLinkedCopy();
  // Whether the package can be unpacked at all (a readable regular file
  // whose first header reads); logs why not.
  virtual bool PackageUsable();
  // ROOT/package/larkspan.kpk.
  static ustring GetPackagePath();
  // Notes the error number of a failed write of the installation; a full
  // disk or quota makes the failure's reason kOutOfSpace until the next
  // PrepareUserEnv.
  void NoteWriteError(int err);

  int timeout;
  ustring per_user_install_path;
  UniqueFd install_lock;
  VersionInfo target_version;
  VersionInfo source_version;
  FailureReason failure_reason = FailureReason::kOther;
};
