/*
 * Works out which Qt platforms the installed plug-ins provide by reading each plug-in's metadata,
 * orders the entries to offer Qt from the user's request and the displays the session has, removes
 * any -platform argument so that Qt reads that list, and afterwards explains why the platform Qt
 * opened is not the wanted one. InstalledPlatforms feeds ChoosePlatforms, and the PlatformChoice
 * it returns goes later to PlatformNote together with the platform that was used.
 */
#include "platform-choice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>

#include <cstring>

namespace {

// The IID is matched as a prefix, so an interface id that extends this string still counts; any
// other plug-in contributes no keys.
const char kPlatformInterface[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

QStringList KeysOfPlatformPlugin(const QString& path) {
  const QJsonObject meta = QPluginLoader(path).metaData();
  if (!meta.value("IID").toString().startsWith(kPlatformInterface)) return {};
  QStringList keys;
  // Keys are lowered so that they compare equal to what PlatformName returns.
  for (const QJsonValue& key : meta.value("MetaData").toObject().value("Keys").toArray())
    keys << key.toString().toLower();
  return keys;
}

bool IsPlatformArgument(const char* arg) {
  return std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0;
}

}  // namespace

QStringList InstalledPlatforms(const QString& folder) {
  QStringList platforms;
  const QDir dir(folder);
  for (const QString& file : dir.entryList(QDir::Files | QDir::Readable, QDir::Name))
    platforms << KeysOfPlatformPlugin(dir.filePath(file));
  return platforms;
}

QString PlatformName(const QString& entry) { return entry.section(':', 0, 0).toLower(); }

PlatformChoice ChoosePlatforms(const PlatformSession& session, const QStringList& installed) {
  PlatformChoice choice;
  choice.asked = session.asked.split(';', Qt::SkipEmptyParts);
  choice.display_found = session.wayland_display || session.x_display;

  QStringList candidates = choice.asked;
  if (session.wayland_display) candidates << "wayland";
  if (session.x_display) candidates << "xcb";
  candidates << "offscreen";

  QStringList names;
  for (const QString& entry : candidates) {
    const QString name = PlatformName(entry);
    // The first entry for a platform wins: asked "xcb:arg" with an X display offers "xcb:arg"
    // once, and the later plain "xcb" is skipped.
    if (!installed.contains(name) || names.contains(name)) continue;
    names << name;
    choice.offered << entry;
  }
  return choice;
}

QString TakePlatformArgument(int& argc, char** argv) {
  QString asked;
  if (argc < 2) return asked;  // nothing after the program name
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    // With several pairs, the last value wins. A "-platform" in last place has no value and falls
    // through to be copied like any other argument.
    if (IsPlatformArgument(argv[i]) && i + 1 < argc) {
      asked = QString::fromLocal8Bit(argv[++i]);
      continue;
    }
    argv[kept++] = argv[i];
  }
  // argv[argc] is the null pointer that ends the vector, so copying it down keeps the shortened
  // vector terminated.
  argv[kept] = argv[argc];  // the terminating null pointer
  argc = kept;
  return asked;
}

QString PlatformNote(const PlatformChoice& choice, const QString& used) {
  // With nothing asked and offered ["wayland", "offscreen"], wanted is "wayland"; if "offscreen"
  // was used, the note reads "'wayland' could not be opened", because wayland was offered.
  const QStringList& first_of = choice.asked.isEmpty() ? choice.offered : choice.asked;
  const QString wanted = first_of.isEmpty() ? QString() : PlatformName(first_of.first());

  QStringList reasons;
  if (!wanted.isEmpty() && used != wanted) {
    bool installed = false;
    for (const QString& entry : choice.offered) installed |= PlatformName(entry) == wanted;
    reasons << QString("%1'%2' %3")
                   .arg(choice.asked.isEmpty() ? "" : "the asked-for platform ", wanted,
                        installed ? "could not be opened" : "is not installed");
  }
  if (!choice.display_found) reasons << "no display was found (DISPLAY and WAYLAND_DISPLAY are unset)";
  if (reasons.isEmpty()) return {};

  QString note = QString("Qt platform '%1' used, since %2").arg(used, reasons.join(" and "));
  if (used == "offscreen") note += ": no dialog is shown";
  return note;
}
