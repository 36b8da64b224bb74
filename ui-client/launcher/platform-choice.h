// The list of Qt platforms the launcher offers Qt, chosen before the
// application object exists from what the session has. Qt aborts when the
// one platform it is given cannot be opened (a stale QT_QPA_PLATFORM, no
// display at all), and the client would then never be installed or started;
// given a list, it takes the first platform that opens.
#pragma once

#include <QString>
#include <QStringList>

// What the session offers.
struct PlatformSession {
  QString asked;                // QT_QPA_PLATFORM or the -platform argument, "" when none
  bool wayland_display = false; // WAYLAND_DISPLAY is set
  bool x_display = false;       // DISPLAY is set
};

struct PlatformChoice {
  QStringList asked;    // the entries the user asked for, in order (each "name" or "name:arguments")
  QStringList offered;  // the entries handed to Qt, in the order it tries them
  bool display_found = false;
};

// The platform names that the plug-ins in `folder` provide, from their
// metadata (the file names do not say it: "wayland" is in
// libqwayland-generic.so). Reads no plug-in code; needs no application
// object. An absent folder gives an empty list.
QStringList InstalledPlatforms(const QString& folder);

// Offers, in this order: the asked-for entries, then "wayland" when the
// session has a Wayland display, "xcb" when it has an X display, and
// "offscreen" last, which always opens (no visible window). Only entries
// whose platform is in `installed` go in, each platform once.
PlatformChoice ChoosePlatforms(const PlatformSession& session, const QStringList& installed);

// "name" of an entry "name:arguments", lower case as Qt compares it.
QString PlatformName(const QString& entry);

// Takes every "-platform NAME" (or "--platform NAME") pair out of the
// argument vector, as Qt would read it, so that Qt reads the offered list
// instead; returns the last NAME, "" when there is none. A trailing
// "-platform" without a value is left where it is.
QString TakePlatformArgument(int& argc, char** argv);

// Why `used` is worth a note: it is not the platform that was asked for (or,
// with none asked, the first one offered), or no display was found. Empty
// when neither holds.
QString PlatformNote(const PlatformChoice& choice, const QString& used);
