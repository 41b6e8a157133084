#include "xchg/sections_reading.h"

#include <fstream>

#include "exchange/section_file.h"

namespace xchg {

int LayoutOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string first(16, '\0');
  in.read(first.data(), static_cast<std::streamsize>(first.size()));
  return first == "*** SCENARIO ***" ? exchange::kOldLayout : exchange::kNewLayout;
}

bool ReadSections(exchange::ImportRun& run, std::vector<std::string>& lines) {
  int next = 0;
  for (;;) {
    const int index = ListUtils::ReadSectionFileRecord(run);
    const bool atEnd = index == run.Sections.NotFound() && run.AtEnd();
    if (index != run.Sections.NotFound())
      lines.push_back("section: " + std::to_string(run.RecordNumber) + " " + std::to_string(index) + " " +
                      run.Sections.Keywords[static_cast<size_t>(index)]);
    if ((index != run.Sections.NotFound() || atEnd) && ListUtils::CheckCompulsorySection(run, index, next)) return true;
    if (atEnd || run.ShowProgress("Reading sections")) return false;
  }
}

}  // namespace xchg
