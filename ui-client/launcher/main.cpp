// Process entry: prepares resources, plug-ins and the log, allows one
// launcher per user and installation, installs the translation, then hands
// over to the Launcher and the event loop. The exit code is 0 in every case.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cloud-service.h"
#include "file/file-op.h"
#include "kest-locale.h"
#include "launcher.h"
#include "log.h"
#include "platform-choice.h"
#include "qtsingleapplication.h"
#include "texts/strtab.h"

// The executable as a real path, so that a launcher started through PATH or
// a symbolic link still finds ROOT/lib/plugins.
static QString executable_path(const char* bin) {
  const QString canonical = QFileInfo(QString::fromUtf8(bin ? bin : "")).canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  return QFileInfo("/proc/self/exe").canonicalFilePath();
}

// The platforms offered to Qt, kept until the log exists, and the session's
// own QT_QPA_PLATFORM, put back once Qt has chosen: the client that the
// launcher starts inherits the session as it was.
struct PlatformDecision {
  PlatformChoice choice;
  std::optional<QByteArray> session_setting;
};

// Puts the list of platforms this session can open into QT_QPA_PLATFORM,
// where Qt reads it; a -platform argument is taken out of the arguments so
// that it does not override the list. Without any platform plug-in the
// environment is left alone (Qt cannot start then anyway).
static PlatformDecision offer_platforms(int& argc, char** argv, const QString& platforms_folder) {
  PlatformDecision decision;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) decision.session_setting = qgetenv("QT_QPA_PLATFORM");
  PlatformSession session;
  session.asked = TakePlatformArgument(argc, argv);
  if (session.asked.isEmpty()) session.asked = QString::fromLocal8Bit(decision.session_setting.value_or(""));
  session.wayland_display = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  session.x_display = !qEnvironmentVariableIsEmpty("DISPLAY");
  decision.choice = ChoosePlatforms(session, InstalledPlatforms(platforms_folder));
  if (!decision.choice.offered.isEmpty()) qputenv("QT_QPA_PLATFORM", decision.choice.offered.join(';').toLocal8Bit());
  return decision;
}

static void restore_session_platform(const PlatformDecision& decision) {
  if (decision.session_setting)
    qputenv("QT_QPA_PLATFORM", *decision.session_setting);
  else
    qunsetenv("QT_QPA_PLATFORM");
}

// One line on the platform Qt took: a note when it is not the one asked for
// or no display was found, else at the info level.
static void log_platform(const PlatformDecision& decision) {
  const QString used = QGuiApplication::platformName();
  const QString note = PlatformNote(decision.choice, used);
  if (!note.isEmpty()) {
    Logger::LogMsg(Logger::L_NOTICE, "launcher_debug", "[NOTE] main(%d): %s\n", __LINE__, note.toUtf8().constData());
    return;
  }
  Logger::LogMsg(Logger::L_INFO, "launcher_debug", "[INFO] main(%d): Qt platform '%s' used, of '%s' offered\n",
                 __LINE__, used.toUtf8().constData(), decision.choice.offered.join(';').toUtf8().constData());
}

// Must run before the application object exists: it loads its platform
// plug-in from the library path and reads the platform list.
static PlatformDecision initialize_resources(int& argc, char** argv) {
  setlocale(LC_ALL, "");
  StrTable::RegisterCatalogues();
  const QString plugin_path = QDir::cleanPath(executable_path(argc > 0 ? argv[0] : nullptr) + "/../../lib/plugins");
  QCoreApplication::setLibraryPaths(QStringList(plugin_path));
  printf("lib path = '%s'\n", plugin_path.toUtf8().constData());
  fflush(stdout);
  return offer_platforms(argc, argv, plugin_path + "/platforms");
}

// The names by which the desktop knows the program: the window class on X11
// and the application id on Wayland, which docks match to the desktop entry
// (its StartupWMClass). The single-instance guard's identity is the
// executable's path, not this name.
static void name_program() {
  const QString name = QStringLiteral("larkspan-drive-launcher");
  QCoreApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(name);
}

// Without a usable log file the run goes on without a log, and says so once
// on standard error, where the messages then go. Without a home folder
// nothing is said here: the log would have to be made below "/".
static void initialize_logger() {
  ustring level_path = Service::GetRootLarkspanInstallPath();
  level_path.append("/log/launcher.debug");
  const ustring user_folder = Service::GetUserLarkspanInstallPath();
  if (user_folder.empty()) return;
  // The owner's bits whatever the umask: one run under umask 0277 must not
  // leave folders that keep every later run from logging and installing.
  const ustring log_folder = user_folder + "/log";
  const ustring log_path = log_folder + "/launcher.log";
  if (FSMakeOwnFolder(user_folder) != 0 || FSMakeOwnFolder(log_folder) != 0 ||
      Logger::Initialize(Logger::FILE_LOGGER, log_path, level_path, 50) != 0) {
    const int err = errno;
    fprintf(stderr, "launcher: cannot use the log file '%s' (%s); logging to standard error\n",
            log_path.c_str(), err == EINVAL ? "not a regular file" : strerror(err));
  }
}

// Run by root with another user's home folder (sudo keeping HOME), the
// launcher would leave root's files in that home, which break the user's
// later starts, and start the client as root.
static bool home_of_another_user() {
  if (geteuid() != 0) return false;
  const ustring home = Service::GetUserInstallPath();
  struct stat st;
  return !home.empty() && stat(home.c_str(), &st) == 0 && st.st_uid != 0;
}

// The end of the application object destroys fontconfig's current
// configuration, which fontconfig first loads when there is none: all its
// configuration and cache files, some 3 ms. A run that made no window (there
// was nothing to install) never loaded it; it hands over an empty one.
static void spare_font_loading_at_exit() {
  if (!QApplication::topLevelWidgets().isEmpty()) return;  // the dialog loaded it
  FcConfig* empty = FcConfigCreate();
  if (!empty) return;
  FcConfigSetCurrent(empty);
  FcConfigDestroy(empty);  // the current configuration holds a reference of its own
}

static QString getCurrentLanguageFileName() {
  return ":/" + KestLocale::getInstance().getDefaultLanguage() + ".qm";
}

int main(int argc, char** argv) {
  int ret = 0;
  // A closed or unread standard output must not end the run.
  signal(SIGPIPE, SIG_IGN);
  const PlatformDecision platform = initialize_resources(argc, argv);
  if (home_of_another_user()) {
    fprintf(stderr, "launcher: run as root with the home folder of another user (%s): nothing is "
                    "installed or started\n",
            Service::GetUserInstallPath().c_str());
    return 0;
  }
  QtSingleApplication app(argc, argv, true);
  restore_session_platform(platform);
  name_program();
  initialize_logger();
  if (app.isRunning()) {
    Logger::LogMsg(Logger::L_DEBUG, "launcher_debug", "[DEBUG] main(%d): app has already launched, return\n", __LINE__);
    return 0;
  }
  log_platform(platform);

  QTranslator trans(nullptr);
  QString strLan = getCurrentLanguageFileName();
  if (trans.load(strLan, QString(), QString(), QString()) && !trans.isEmpty()) {
    QCoreApplication::installTranslator(&trans);
  }
  StrTable::InitStrTable();

  Launcher* launcher = new Launcher();
  launcher->Run();
  launcher->Start();
  ret = app.exec();
  spare_font_loading_at_exit();
  delete launcher;
  return ret;
}
