// The Qt platform list offered for a session, the -platform argument taken
// out of the arguments, the note on the platform used, and the platforms read
// from real plug-ins. No application object exists in this program, as in
// the launcher when it chooses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <QSet>
#include <QStringList>

#include <string>
#include <vector>

#include "platform-choice.h"
#include "test_support.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// The installed-plug-in list given to ChoosePlatforms; wayland-egl and minimal are installed but,
// as the rows show, only offered when asked for. kWithoutWayland drops wayland even where the
// session has a Wayland display or it is asked for.
const QStringList kAllInstalled = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal"};
const QStringList kWithoutWayland = {"xcb", "offscreen", "minimal"};

// Which display variables the session has; kWaylandAndX stands for a Wayland session that also has
// an X display.
enum Display { kNoDisplay, kX, kWayland, kWaylandAndX };

// One row of the choice table; offered is the expected list joined by ";", and "" when nothing can
// be offered.
struct ChoiceCase {
  const char* name;
  const char* asked;
  Display display;
  QStringList installed;
  const char* offered;  // joined by ";"
};

// Turns a Display into the session's two flags: kWaylandAndX sets both, kNoDisplay neither.
PlatformSession SessionOf(const char* asked, Display display) {
  PlatformSession session;
  session.asked = asked;
  session.wayland_display = display == kWayland || display == kWaylandAndX;
  session.x_display = display == kX || display == kWaylandAndX;
  return session;
}

// The rows fix the order: the asked-for entries first, in their own order and spelling, with
// arguments kept; then wayland before xcb for the session's displays; then offscreen. A name
// already asked for is not added again (XCB stops xcb), empty entries and uninstalled names are
// dropped, and with no plug-ins nothing is offered at all.
TEST(PlatformChoiceTest, OffersTheAskedForPlatformThenTheSessionsDisplaysThenOffscreen) {
  const ChoiceCase rows[] = {
      {"X session, nothing asked", "", kX, kAllInstalled, "xcb;offscreen"},
      {"Wayland session with XWayland, nothing asked", "", kWaylandAndX, kAllInstalled, "wayland;xcb;offscreen"},
      {"Wayland session without XWayland", "", kWayland, kAllInstalled, "wayland;offscreen"},
      {"no display at all", "", kNoDisplay, kAllInstalled, "offscreen"},
      {"stale wayland setting in an X session", "wayland", kX, kAllInstalled, "wayland;xcb;offscreen"},
      {"asked for what the session has: kept first, once", "xcb", kX, kAllInstalled, "xcb;offscreen"},
      {"asked for wayland in a Wayland session", "wayland", kWaylandAndX, kAllInstalled, "wayland;xcb;offscreen"},
      {"asked for xcb in a Wayland session", "xcb", kWaylandAndX, kAllInstalled, "xcb;wayland;offscreen"},
      {"asked for a platform that is not installed", "cocoa", kX, kAllInstalled, "xcb;offscreen"},
      {"Wayland session without the Wayland plug-in", "", kWaylandAndX, kWithoutWayland, "xcb;offscreen"},
      {"asked for wayland without the Wayland plug-in", "wayland", kX, kWithoutWayland, "xcb;offscreen"},
      {"asked for a list: kept in its order", "wayland-egl;minimal", kX, kAllInstalled,
       "wayland-egl;minimal;xcb;offscreen"},
      {"asked with plug-in arguments: kept with them, not added again", "xcb:nograb", kX, kAllInstalled,
       "xcb:nograb;offscreen"},
      {"asked in capitals, as Qt accepts", "XCB", kX, kAllInstalled, "XCB;offscreen"},
      {"empty entries in the asked list", ";xcb;", kX, kAllInstalled, "xcb;offscreen"},
      {"asked for offscreen with a display", "offscreen", kX, kAllInstalled, "offscreen;xcb"},
      {"no plug-in at all", "xcb", kX, {}, ""},
  };
  // display_found follows only the session's flags, so the row with no plug-ins still expects true
  // for its X display.
  for (const ChoiceCase& row : rows) {
    SCOPED_TRACE(row.name);
    const PlatformChoice choice = ChoosePlatforms(SessionOf(row.asked, row.display), row.installed);
    EXPECT_EQ(choice.offered.join(';').toStdString(), row.offered);
    EXPECT_EQ(choice.display_found, row.display != kNoDisplay);
  }
}

// used is the platform the application actually opened; note is the expected log text.
struct NoteCase {
  const char* name;
  const char* asked;
  Display display;
  const char* used;
  const char* note;  // "" for none
};

// No note when the used platform is the one asked for (arguments ignored) or the session's first
// choice. Otherwise the note says whether the asked-for platform was missing or could not be
// opened, and offscreen adds that no dialog is shown.
TEST(PlatformChoiceTest, NotesAPlatformOtherThanTheOneAskedForAndAMissingDisplay) {
  const NoteCase rows[] = {
      {"X session, xcb used", "", kX, "xcb", ""},
      {"asked for and used", "xcb", kX, "xcb", ""},
      {"asked with arguments and used", "xcb:nograb", kX, "xcb", ""},
      {"Wayland session, wayland used", "", kWaylandAndX, "wayland", ""},
      {"stale wayland setting in an X session", "wayland", kX, "xcb",
       "Qt platform 'xcb' used, since the asked-for platform 'wayland' could not be opened"},
      {"asked for a platform that is not installed", "cocoa", kX, "xcb",
       "Qt platform 'xcb' used, since the asked-for platform 'cocoa' is not installed"},
      {"the compositor went away, nothing asked", "", kWaylandAndX, "xcb",
       "Qt platform 'xcb' used, since 'wayland' could not be opened"},
      {"the X server went away, nothing asked", "", kX, "offscreen",
       "Qt platform 'offscreen' used, since 'xcb' could not be opened: no dialog is shown"},
      {"no display at all", "", kNoDisplay, "offscreen",
       "Qt platform 'offscreen' used, since no display was found (DISPLAY and WAYLAND_DISPLAY are unset): no "
       "dialog is shown"},
      {"asked for wayland without any display", "wayland", kNoDisplay, "offscreen",
       "Qt platform 'offscreen' used, since the asked-for platform 'wayland' could not be opened and no display "
       "was found (DISPLAY and WAYLAND_DISPLAY are unset): no dialog is shown"},
  };
  // With kAllInstalled, cocoa is the only asked-for name that counts as not installed.
  for (const NoteCase& row : rows) {
    SCOPED_TRACE(row.name);
    const PlatformChoice choice = ChoosePlatforms(SessionOf(row.asked, row.display), kAllInstalled);
    EXPECT_EQ(PlatformNote(choice, row.used).toStdString(), row.note);
  }
}

// argv goes in, left is what must remain after the call, asked is the value it must return.
struct ArgumentCase {
  const char* name;
  std::vector<std::string> argv;
  std::vector<std::string> left;
  const char* asked;
};

// The option and its value are both removed, with one or two dashes; the last one wins; a trailing
// option without a value stays; a value that starts with a dash is still taken.
TEST(PlatformChoiceTest, TakesThePlatformArgumentOutOfTheArguments) {
  const ArgumentCase rows[] = {
      {"no arguments", {"launcher"}, {"launcher"}, ""},
      {"other arguments only", {"launcher", "-style", "fusion"}, {"launcher", "-style", "fusion"}, ""},
      {"-platform", {"launcher", "-platform", "wayland"}, {"launcher"}, "wayland"},
      {"--platform between others", {"launcher", "-a", "--platform", "xcb", "-b"}, {"launcher", "-a", "-b"}, "xcb"},
      {"given twice: the last one counts, as for Qt",
       {"launcher", "-platform", "wayland", "-platform", "xcb"},
       {"launcher"},
       "xcb"},
      {"a trailing -platform without a value", {"launcher", "-platform"}, {"launcher", "-platform"}, ""},
      {"a value that looks like an option", {"launcher", "-platform", "-x"}, {"launcher"}, "-x"},
  };
  for (const ArgumentCase& row : rows) {
    SCOPED_TRACE(row.name);
    // storage owns the strings and argv points into them, null-terminated like main's argv, so the
    // call can drop entries and lower argc in place.
    std::vector<std::string> storage = row.argv;
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());

    EXPECT_EQ(TakePlatformArgument(argc, argv.data()).toStdString(), row.asked);

    // argc is passed by reference and must shrink to the count of what is left.
    ASSERT_EQ(argc, static_cast<int>(row.left.size()));
    for (int i = 0; i < argc; ++i) EXPECT_EQ(argv[i], row.left[i]) << "argument " << i;
    // After removal, the entry at the new argc must be the terminating null.
    EXPECT_EQ(argv[argc], nullptr) << "the vector stays null-terminated";
  }
}

// argc of 0 with only the null entry: the call returns a null QString and touches nothing.
TEST(PlatformChoiceTest, AnEmptyArgumentVectorIsLeftAlone) {
  char* argv[] = {nullptr};
  int argc = 0;
  EXPECT_EQ(TakePlatformArgument(argc, argv), QString());
  EXPECT_EQ(argc, 0);
  EXPECT_EQ(argv[0], nullptr);
}

// A folder like ROOT/lib/plugins/platforms, with links to the system's Qt
// plug-ins, a plug-in of another kind and a file that is no plug-in at all.
TEST(PlatformChoiceTest, ReadsThePlatformsFromThePluginsMetadata) {
  // Links to the system's real plug-ins, so the metadata read is genuine.
  const std::string system = QLibraryInfo::location(QLibraryInfo::PluginsPath).toStdString();
  TempDir folder("larkspan-platforms");
  const std::vector<std::string> plugins = {"platforms/libqxcb.so", "platforms/libqwayland-generic.so",
                                            "platforms/libqoffscreen.so", "imageformats/libqgif.so"};
  // Any unreadable target skips the test. Each link is named by its file name alone, so the
  // image-format plug-in sits among the platform ones.
  for (const std::string& plugin : plugins) {
    const std::string target = system + "/" + plugin;
    if (::access(target.c_str(), R_OK) != 0) GTEST_SKIP() << target << " is not installed (scripts/install-deps)";
    const std::string link = folder.sub(plugin.substr(plugin.find('/') + 1));
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
  }
  // A plain file and a truncated ELF must be passed over without failing the read.
  WriteFile(folder.sub("README"), "not a plug-in\n");
  WriteFile(folder.sub("libqbroken.so"), "\x7f" "ELF cut short");

  const QStringList installed = InstalledPlatforms(QString::fromStdString(folder.path()));

  // libqwayland-generic.so must report wayland, and the gif plug-in nothing. The size check
  // catches duplicates that the set comparison would hide.
  const QSet<QString> expected = {"xcb", "wayland", "offscreen"};
  EXPECT_EQ(QSet<QString>(installed.begin(), installed.end()), expected) << installed.join(',').toStdString();
  EXPECT_EQ(installed.size(), expected.size()) << installed.join(',').toStdString();
}

// A folder that does not exist gives an empty list, not an error.
TEST(PlatformChoiceTest, AMissingPluginFolderHasNoPlatforms) {
  TempDir base("larkspan-platforms");
  EXPECT_TRUE(InstalledPlatforms(QString::fromStdString(base.sub("absent"))).isEmpty());
}

}  // namespace
