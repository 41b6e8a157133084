/*
 * Edits chart XML as plain text and puts it back into the saved package. RewriteChartPartsIn3D
 * opens the zip archive, passes each chart part through ChartPartIn3D and registers the result as
 * a replacement; closing the archive is what writes them. A failure before that discards the
 * archive and leaves the package as it was.
 */
#include "platform/workbook/chart_part_3d.h"

#include <zip.h>

#include <regex>

#include "platform/workbook/errors.h"

namespace workbook {

namespace {

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

[[noreturn]] void CannotRewrite(const std::string& package, const std::string& reason) {
  throw Error("The workbook " + package + " cannot be written: making its chart 3-D: " + reason, 0, reason);
}

std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& package) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    CannotRewrite(package, zip_strerror(archive));
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) CannotRewrite(package, zip_strerror(archive));
  std::string text(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t read = zip_fread(file, text.data(), text.size());
  zip_fclose(file);
  // The entry is closed ahead of this check, so the throw leaves no handle open.
  if (read != static_cast<zip_int64_t>(text.size())) CannotRewrite(package, "the chart part cannot be read");
  return text;
}

}  // namespace

std::string ChartPartIn3D(const std::string& part) {
  const size_t open = part.find("<c:barChart>");
  const size_t close = part.find("</c:barChart>");
  if (open == std::string::npos || close == std::string::npos || close < open) return part;
  std::string chart = part.substr(open, close - open);
  // The schema allows no overlap in a 3-D bar chart.
  chart = std::regex_replace(chart, std::regex("<c:overlap val=\"-?[0-9]+\"/>"), "");
  ReplaceFirst(chart, "<c:barChart>", "<c:bar3DChart>");
  // The schema wants these two between the series and the axis ids, so they go in front of the
  // first id.
  ReplaceFirst(chart, "<c:axId ", "<c:gapDepth val=\"150\"/><c:shape val=\"box\"/><c:axId ");
  // 13 is the length of the closing barChart tag, which the cut-out chart leaves off.
  std::string result = part.substr(0, open) + chart + "</c:bar3DChart>" + part.substr(close + 13);
  ReplaceFirst(result, "<c:plotArea>",
               "<c:view3D><c:rotX val=\"15\"/><c:rotY val=\"20\"/><c:rAngAx val=\"1\"/></c:view3D><c:plotArea>");
  return result;
}

void RewriteChartPartsIn3D(const std::string& package, const std::vector<int>& charts) {
  if (charts.empty()) return;
  int code = 0;
  zip_t* archive = zip_open(package.c_str(), 0, &code);
  if (!archive) CannotRewrite(package, "the package cannot be opened");
  std::vector<std::string> parts;  // each kept until the archive is closed, which writes it
  // The zip sources point into these strings without copying them, so the vector must not
  // reallocate while it grows.
  parts.reserve(charts.size());
  try {
    for (const int n : charts) {
      const std::string name = "xl/charts/chart" + std::to_string(n) + ".xml";
      const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
      if (index < 0) CannotRewrite(package, "it has no part " + name);
      parts.push_back(ChartPartIn3D(ReadEntry(archive, static_cast<zip_uint64_t>(index), package)));
      zip_source_t* source = zip_source_buffer(archive, parts.back().data(), parts.back().size(), 0);
      if (!source) CannotRewrite(package, zip_strerror(archive));
      if (zip_file_replace(archive, static_cast<zip_uint64_t>(index), source, 0) != 0) {
        // The archive takes over the source only when the replacement succeeds.
        zip_source_free(source);
        CannotRewrite(package, zip_strerror(archive));
      }
    }
  } catch (...) {
    zip_discard(archive);
    throw;
  }
  if (zip_close(archive) != 0) {
    // Copied first, because the message belongs to the archive, which the discard frees. A failed
    // close leaves the archive open.
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    CannotRewrite(package, reason);
  }
}

}  // namespace workbook
