// LinuxService: the upgrade service on Linux. Adds to Service what depends on
// the platform: stopping the client through its pid file, the upgrade
// decision, and starting the client through its start script.
#pragma once

#include "cloud-service.h"

class LinuxService : public Service {
 public:
  // Reads HOME now: per_user_install_path is HOME/.Larkspan/Larkspan.app.
  LinuxService();
  ~LinuxService() override;

  // Stops the client named by HOME/.Larkspan/ui.pid: SIGTERM, then up to five
  // tests one second apart, then SIGKILL. Returns at once when the file is
  // missing or unreadable, when it holds no positive process id, or when no
  // such process exists (a zombie counts as ended). Sends nothing, with a
  // note, to a process that does not run from the application folder: the
  // file may be stale and its number reused by another program. Blocks for
  // about five seconds when the client does not end.
  void StopService() override;
  // Checks the package first (PackageUsable): one that cannot be unpacked
  // leaves the client and the copy alone, -1. Then stops the client if its
  // program is installed, and installs the package (PrepareUserEnv). 0 or -1.
  int HandlePackageUpgrade() override;
  // Runs the client's start script and waits for it to end.
  void PostUpgrade() override;
  // Loads the target record, then the source record, and logs both.
  void PreUpgrade() override;
  // True when the target build number is greater than the source one, when
  // the last installation did not finish, or when the client program is
  // missing. Build numbers are read like atoi
  // (leading digits; none gives 0), clamped to the range of int.
  bool IsNeedUpgrade() override;
  // Whether the client program is installed (PerUserBinPathExist).
  bool ClientInstalled() override;

  // One process-wide instance, made on first use; the upgrade job does not
  // use it.
  static LinuxService* GetInstace();

 private:
  // Whether HOME/.Larkspan/Larkspan.app/bin/larkspan-drive-ui exists (a link
  // counts when its target exists); execute permission is not asked.
  bool PerUserBinPathExist();
  // Whether package/start-stop is a regular file with the owner's execute
  // bit (the bit, not access(2): a home mounted noexec must not make every
  // start install again).
  bool StartScriptPresent();
  // Runs package/start-stop with the one argument "start" and waits for it,
  // start_script_wait_s seconds at most: a script still running then is
  // left running, with a warning. A script that cannot be started (missing,
  // not executable, no interpreter line, a home folder mounted noexec) or
  // that fails is logged. Always 0.
  int LaunchPerUserBin();
  void LoadTargetVerInfo();
  void LoadSourceVerInfo();

 protected:
  // How long PostUpgrade waits for the start script.
  int start_script_wait_s = 30;
};
