#pragma once
// The two logs of the process topology check, in the work folder: the header, the sections with
// their finding lines, and the total. One line per write, UTF-8 with LF line ends. A log is written
// under a temporary name beside its place and takes its real name only when it is complete, so
// that an earlier log stays whole until then.

#include <array>
#include <string>
#include <string_view>

#include "platform/folders/file_writer.h"

namespace modDatabase {

inline constexpr const char* kTopologyLogName = "ParamsNotMatchingProcessTopology.log";
inline constexpr const char* kCOM_GMAPTopologyLogName = "COM_GMAPParamsNotMatchingProcessTopology.log";

// The log's path: the work folder (a name under the program folder) and the file name.
std::string TopologyLogPath(std::string_view workFolder, std::string_view fileName);

// A log begun anew when constructed; it replaces an earlier one only when closed. Dropped unclosed
// (a failure half-way), it leaves the earlier log as it was.
class TopologyLog {
 public:
  explicit TopologyLog(std::string path);
  const std::string& Path() const { return path_; }
  // True while the file could be created and every line so far written.
  bool Good() const { return good_; }
  // Puts the complete log in its place; True when every line reached it.
  bool Close();

 private:
  friend void WriteTopologyLogLine(TopologyLog& log, std::string_view text);
  std::string path_;
  folders::FileWriter file_;
  bool good_;
};

void WriteTopologyLogLine(TopologyLog& log, std::string_view text);
// Lines 1 to 6 of the TS and TID log, and of the COM_GMAP log.
void WriteTopologyLogHeader(TopologyLog& log, bool deleting);
void WriteCOM_GMAPTopologyLogHeader(TopologyLog& log, bool deleting);
// An empty line, the title and as many dashes as the title has characters.
void WriteTopologyLogSection(TopologyLog& log, std::string_view title);
// The empty line and the total line.
void WriteTopologyLogTotal(TopologyLog& log, long long count);
void WriteCOM_GMAPTopologyLogTotal(TopologyLog& log, long long count);
// The key of a parameter instance: ScenarioName, Parameter, Region, Region2, Item1 .. Item6.
using ParamInstanceKey = std::array<std::string, 10>;
// A finding: the key's columns and the suffix, joined by two blanks.
void WriteParamInstanceLogLine(TopologyLog& log, const ParamInstanceKey& key, std::string_view suffix);

}  // namespace modDatabase
