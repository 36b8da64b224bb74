/*
 * Gives the launcher's application object a single-instance guard for each user and executable.
 * The constructor chooses a private folder, opens a lock file named after the executable and tries
 * a non-blocking exclusive flock. It records one of three outcomes: the held lock, another holder,
 * or an error text. isRunning later logs that error and reports whether another instance holds the
 * lock.
 */
#include "qtsingleapplication.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "file/file-op.h"
#include "log.h"
#include "unique_handles.h"

namespace {

// A folder that only the current user can write: a real directory, not a
// link, owned by the user, mode exactly 0700.
bool IsPrivateFolder(const std::string& path) {
  struct stat st;
  // lstat, not stat, so a symbolic link to a directory is rejected rather than followed.
  if (::lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// The folder for the lock file, or an empty string with `error` set.
std::string LockFolder(QString* error) {
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (runtime_dir && *runtime_dir && IsPrivateFolder(runtime_dir)) return runtime_dir;

  const std::string folder =
      QDir::tempPath().toStdString() + "/larkspan-launcher-" + std::to_string(static_cast<unsigned long>(::geteuid()));
  // EEXIST is accepted because an earlier run may have made the folder. The check that follows
  // still verifies owner and mode, since an existing folder may not be this user's.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = QString("cannot create '%1': %2").arg(QString::fromStdString(folder), QString::fromUtf8(std::strerror(errno)));
    return std::string();
  }
  if (!IsPrivateFolder(folder)) {
    *error = QString("'%1' is not a private folder of this user").arg(QString::fromStdString(folder));
    return std::string();
  }
  return folder;
}

std::string LockFileName() {
  const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  // The canonical path means two symbolic-link paths to one executable share one lock. The hex
  // SHA-1 has 40 characters, so the name keeps a fixed length whatever the path.
  const QByteArray digest = QCryptographicHash::hash(exe.toUtf8(), QCryptographicHash::Sha1).toHex();
  return "launcher-" + digest.toStdString() + ".lock";
}

}  // namespace

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool GUIenabled) : QApplication(argc, argv) {
  Q_UNUSED(GUIenabled);
  const std::string folder = LockFolder(&m_guard_error);
  if (folder.empty()) return;

  const std::string path = folder + "/" + LockFileName();
  // O_CLOEXEC: the client started through the start script must not inherit
  // the lock and keep the next launcher out.
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  // O_NOFOLLOW makes open fail when the lock path is a symbolic link, instead of creating or
  // locking the link's target.
  if (fd.get() < 0) {
    m_guard_error = QString("cannot open '%1': %2").arg(QString::fromStdString(path), QString::fromUtf8(std::strerror(errno)));
    return;
  }
  if (FSFlock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
    m_lock_fd = std::move(fd);
    return;
  }
  // errno is saved at once because building the message calls strerror and QString, which may
  // overwrite it.
  const int saved_errno = errno;
  // EWOULDBLOCK is the busy-lock result of a non-blocking flock. Only that case marks another
  // instance; it sets no error, so no warning is logged.
  if (saved_errno == EWOULDBLOCK) {
    m_other_instance = true;
  } else {
    m_guard_error = QString("cannot lock '%1': %2").arg(QString::fromStdString(path), QString::fromUtf8(std::strerror(saved_errno)));
  }
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() {
  if (!m_guard_error.isEmpty()) {
    Logger::LogMsg(Logger::L_WARNING, "launcher_debug", "[WARNING] qtsingleapplication(%d): no single-instance guard: %s\n",
                   __LINE__, m_guard_error.toUtf8().constData());
  }
  // After a guard error, m_other_instance stays false, so the launcher proceeds without a guard.
  return m_other_instance;
}
