/*
 * Sends the program's Logger output to a temporary file while a LogCapture lives, and reads it
 * back with the time stamps stripped. The constructor writes a levels file that sets each chosen
 * component to debug and starts the file logger; the destructor writes a file setting them to
 * warning, destroys the logger and starts a stderr logger. Lines reads the file, Count and
 * Contains search it, and UnitLines keeps the lines of chosen units with the source line number
 * replaced by N, so expected lines do not depend on where the logging call sits.
 */
#include "log_capture.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "log.h"

namespace testsupport {

namespace {

// For example "Jan 05 12:34:56 ": spaces at 3, 6 and 15, colons at 9 and 12.
constexpr size_t kStampLength = 16;  // "%b %d %H:%M:%S " in the C locale

bool StartsWithStamp(const std::string& line) {
  return line.size() >= kStampLength && line[3] == ' ' && line[6] == ' ' && line[9] == ':' &&
         line[12] == ':' && line[15] == ' ';
}

// The line with its source line number masked, when it has the form
// "[LEVEL] unit(123): text" and the unit is one of units; nothing otherwise.
std::optional<std::string> MaskedUnitLine(const std::string& line,
                                          const std::vector<std::string>& units) {
  const size_t unit_start = line.find("] ");
  // The unit is taken to start right after the first "] ", and the line must open with '['.
  if (line.empty() || line[0] != '[' || unit_start == std::string::npos) return std::nullopt;
  const size_t open = line.find('(', unit_start + 2);
  if (open == std::string::npos) return std::nullopt;
  const size_t close = line.find("): ", open);
  // Only one or more digits may stand between the parentheses; "()" or "(12a)" leaves the line
  // out.
  if (close == std::string::npos || close == open + 1 ||
      line.find_first_not_of("0123456789", open + 1) != close)
    return std::nullopt;
  const std::string unit = line.substr(unit_start + 2, open - unit_start - 2);
  if (std::find(units.begin(), units.end(), unit) == units.end()) return std::nullopt;
  // "[DEBUG] linux/linux-service(123): text" becomes "[DEBUG] linux/linux-service(N): text".
  return line.substr(0, open + 1) + "N" + line.substr(close);
}

}  // namespace

std::vector<std::string> UnitLines(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& units) {
  std::vector<std::string> picked;
  for (const std::string& line : lines) {
    if (std::optional<std::string> masked = MaskedUnitLine(line, units))
      picked.push_back(std::move(*masked));
  }
  return picked;
}

std::vector<std::string> LogCapture::DefaultComponents() {
  return {"launcher_debug", "service_debug", "extractor_debug", "file_op_debug"};
}

LogCapture::LogCapture(std::vector<std::string> components)
    : dir_("larkspan-log"), components_(std::move(components)), log_path_(dir_.sub("capture.log")) {
  // Every component in components_ gets the debug level, so all their lines reach the captured
  // file.
  const std::string levels = WriteLevels("capture.debug", Logger::L_DEBUG);
  if (Logger::Initialize(Logger::FILE_LOGGER, log_path_.c_str(), levels.c_str(), 50) != 0)
    ADD_FAILURE() << "cannot log to " << log_path_;
}

LogCapture::~LogCapture() {
  // The level table keeps its entries, so set the components back explicitly.
  const std::string levels = WriteLevels("restore.debug", Logger::L_WARNING);
  Logger::Destroy();
  // Components go back to warning level and output goes to stderr again.
  Logger::Initialize(Logger::STDERR_LOGGER, "", levels.c_str(), 50);
}

std::string LogCapture::WriteLevels(const std::string& name, int level) const {
  std::string content;
  for (const std::string& component : components_)
    content += component + "=" + std::to_string(level) + "\n";
  // The levels file lives in the capture's own folder, next to the log.
  const std::string path = dir_.sub(name);
  WriteFile(path, content);
  return path;
}

std::vector<std::string> LogCapture::Lines() const {
  std::vector<std::string> lines = ReadLines(log_path_);
  for (std::string& line : lines)
    if (StartsWithStamp(line)) line.erase(0, kStampLength);
  return lines;
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding text twice counts once.
int LogCapture::Count(const std::string& text) const {
  const std::vector<std::string> lines = Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

std::vector<std::string> LogCapture::UnitLines(const std::vector<std::string>& units) const {
  return testsupport::UnitLines(Lines(), units);
}

}  // namespace testsupport
