/*
 * Tests the test-support log capture and its line filter. A LogCapture records messages of its
 * default components at every level, while other components pass only above debug, and it splits
 * each message into lines without time stamps. When it is destroyed it sets the components' levels
 * back. UnitLines keeps only "[LEVEL] unit(digits): " lines of the named units, with the number
 * masked as N.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log.h"
#include "log_capture.h"
#include "test_support.h"

namespace {

TEST(LogCaptureTest, CapturesEveryLevelOfItsComponentsWithoutTimeStamps) {
  testsupport::LogCapture capture;
  for (const std::string& component : testsupport::LogCapture::DefaultComponents())
    Logger::LogMsg(Logger::L_DEBUG, component.c_str(), "[DEBUG] %s(%d): captured\n",
                   component.c_str(), 7);
  Logger::LogMsg(Logger::L_DEBUG, "outside_debug", "[DEBUG] outside(%d): dropped\n", 8);
  Logger::LogMsg(Logger::L_ERR, "outside_debug", "[ERROR] outside(%d): two\nlines\n", 9);

  // The error message with an embedded newline comes back as two entries, the second without any
  // prefix, and the outside debug line is missing.
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                 "[DEBUG] launcher_debug(7): captured",
                                 "[DEBUG] service_debug(7): captured",
                                 "[DEBUG] extractor_debug(7): captured",
                                 "[DEBUG] file_op_debug(7): captured",
                                 "[ERROR] outside(9): two",
                                 "lines",
                             }));
  // Four, one for each default component's line; the dropped outside line would have made it five.
  EXPECT_EQ(capture.Count("captured"), 4);
  EXPECT_TRUE(capture.Contains("service_debug(7)"));
  EXPECT_FALSE(capture.Contains("dropped"));
}

// UnitLines matches only the unit whose name ends right at "(", followed by digits and "): ". So
// "cloud-service-extra", "()", "(4x)", a missing ": " and a line without a level tag are all
// rejected. A later "a(1): b" inside the message text is left as it stands.
TEST(LogCaptureTest, UnitLinesPicksTheUnitsAndMasksTheLineNumber) {
  const std::vector<std::string> lines = {
      "[ERROR] extractor(123): Failed to open 'a(1): b'",
      "[DEBUG] linux/linux-service(7): pid file",
      "[INFO] cloud-service(45): ready",
      "[INFO] cloud-service-extra(45): another unit",
      "second line of a message",
      "[INFO] cloud-service(): no number",
      "[INFO] cloud-service(4x): not a number",
      "[INFO] cloud-service(4)without the separator",
      "plain cloud-service(4): not a log line",
      "[WARNING] extractor(9): last",
  };
  EXPECT_EQ(testsupport::UnitLines(lines, {"extractor"}),
            (std::vector<std::string>{"[ERROR] extractor(N): Failed to open 'a(1): b'",
                                      "[WARNING] extractor(N): last"}));
  // The result follows the order of the input lines, not the order of the unit list, so the
  // linux-service line comes first.
  EXPECT_EQ(testsupport::UnitLines(lines, {"cloud-service", "linux/linux-service"}),
            (std::vector<std::string>{"[DEBUG] linux/linux-service(N): pid file",
                                      "[INFO] cloud-service(N): ready"}));
  EXPECT_TRUE(testsupport::UnitLines(lines, {"launcher"}).empty());
}

TEST(LogCaptureTest, UnitLinesReadsTheCapture) {
  testsupport::LogCapture capture;
  Logger::LogMsg(Logger::L_ERR, "file_op_debug", "[ERROR] file-op(%d): Failed\n", 321);
  Logger::LogMsg(Logger::L_ERR, "service_debug", "[ERROR] cloud-service(%d): other\n", 5);
  // The capture's own UnitLines applies the same filter to what it recorded, so the cloud-service
  // error is left out.
  EXPECT_EQ(capture.UnitLines({"file-op"}), std::vector<std::string>{"[ERROR] file-op(N): Failed"});
}

// The capture is made and destroyed at once. The file logger afterwards drops the NOTICE but keeps
// the WARNING, which shows mine_debug no longer logs at every level.
TEST(LogCaptureTest, SetsItsComponentsBackWhenItEnds) {
  { testsupport::LogCapture capture({"mine_debug"}); }
  testsupport::TempDir dir;
  const std::string path = dir.sub("after.log");
  ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, path.c_str(), "", 50), 0);
  Logger::LogMsg(Logger::L_NOTICE, "mine_debug", "[NOTE] mine(%d): dropped\n", 1);
  Logger::LogMsg(Logger::L_WARNING, "mine_debug", "[WARNING] mine(%d): kept\n", 2);
  Logger::Destroy();
  // Puts logging back on stderr, so later messages don't go on into the file in the temporary
  // folder.
  Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50);
  const std::vector<std::string> lines = testsupport::ReadLines(path);
  // Exactly one line: the NOTICE must have been filtered, not just the WARNING written.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[WARNING] mine(2): kept"), std::string::npos);
}

}  // namespace
