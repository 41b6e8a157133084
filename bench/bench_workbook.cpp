// Workbooks: a generated sheet of 100,000 rows by 100 columns (texts in the three leading columns,
// numbers after) read into the used-range array beside the floor of inflating its part and scanning
// the XML with QXmlStreamReader without typing anything; and the same sheet written through the
// writer beside libxlsxwriter alone with the same options. Prints "ratio: ..." lines (ours / floor)
// and the bytes the read array takes per cell.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench_size.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/writer.h"
#include "best_time.h"

namespace {

// With 100,000 rows this makes 10,000,000 cells, a count that still fits the int that ReadOurs
// returns.
const int kRows = static_cast<int>(bench::Size(100'000, 200));
constexpr int kColumns = 100;
constexpr int kTextColumns = 3;

// Both paths are set in main before the first use: g_book is the workbook the read benchmarks take
// in, g_out the file both timed writers overwrite.
std::string g_book, g_out;
double g_bytesPerCell = 0;

// Row 25 gives "REG1" (25 % 12 = 1) and "PRC_25": the first column repeats twelve texts, while the
// other two differ on every row.
std::string Text(int row, int column) {
  switch (column) {
    case 0: return "REG" + std::to_string(row % 12);
    case 1: return "PRC_" + std::to_string(row);
    default: return "Process " + std::to_string(row) + " of the reference energy system";
  }
}
double Number(int row, int column) { return row * 0.25 + column / 7.0; }

int WriteOurs() {
  workbook::Writer writer(g_out);
  writer.AddSheet("Data");
  std::vector<dao::Value> row(kColumns);
  for (int r = 0; r < kRows; ++r) {
    // Both writers build their values through Text and Number inside the timed work, so that cost
    // weighs on the two sides alike.
    for (int c = 0; c < kColumns; ++c) row[c] = c < kTextColumns ? dao::Value(Text(r, c)) : dao::Value(Number(r, c));
    writer.AddRow(row);
  }
  writer.Save();
  return 0;
}

int WriteLibxlsxwriter() {
  lxw_workbook_options options = {};
  // In this mode libxlsxwriter keeps only the current row in memory, so cells must come in row
  // order, as the loops below give them.
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(g_out.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (c < kTextColumns)
        worksheet_write_string(sheet, r, c, Text(r, c).c_str(), nullptr);
      else
        worksheet_write_number(sheet, r, c, Number(r, c), nullptr);
    }
  return workbook_close(book);
}

// Bytes taken from the heap, small blocks and mapped ones.
std::size_t HeapInUse() {
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

int ReadOurs() {
  const std::size_t before = HeapInUse();
  auto book = workbook::Open(g_book);
  const workbook::Sheet sheet = book->ReadSheet(0);
  // The book and the sheet are both still alive here, so the figure includes whatever the open
  // book holds. Each iteration overwrites it, and main prints the last one.
  g_bytesPerCell = static_cast<double>(HeapInUse() - before) / (static_cast<double>(kRows) * kColumns);
  return sheet.Rows() * sheet.Columns();
}

long long UnzipAndScan() {
  int code = 0;
  zip_t* archive = zip_open(g_book.c_str(), ZIP_RDONLY, &code);
  zip_file_t* part = zip_fopen(archive, "xl/worksheets/sheet1.xml", 0);
  QXmlStreamReader xml;
  long long tokens = 0;
  // A part of 150,000 bytes could come as blocks of 65,536, 65,536 and 18,928 bytes. At the end of
  // each block the reader returns Invalid because its data ran out; that state is recoverable, and
  // addData lets it go on from there. The pass that reads nothing adds no data and ends the loop.
  for (bool more = true; more;) {
    QByteArray block(1 << 16, Qt::Uninitialized);
    const zip_int64_t n = zip_fread(part, block.data(), block.size());
    more = n > 0;
    block.truncate(n > 0 ? n : 0);
    if (more) xml.addData(block);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) ++tokens;
  }
  zip_fclose(part);
  zip_discard(archive);
  return tokens;
}

}  // namespace

int main(int argc, char** argv) {
  const auto folder = std::filesystem::temp_directory_path();
  // The process id keeps the files of two runs at the same time apart.
  const std::string stem = "zorvel-bench-workbook-" + std::to_string(getpid());
  g_book = (folder / (stem + ".xlsx")).string();
  g_out = (folder / (stem + "-out.xlsx")).string();
  {
    // WriteOurs writes to g_out, so g_out points at g_book for this one untimed call that makes
    // the input workbook. It must be put back before the benchmarks run, or the timed writers
    // would overwrite the file being read.
    const std::string out = g_out;
    g_out = g_book;
    WriteOurs();
    g_out = out;
  }
  benchmark::RegisterBenchmark("read/floor", [](benchmark::State& s) { bench::RecordBest(s, "read/floor", UnzipAndScan); })->Iterations(2);
  benchmark::RegisterBenchmark("read/ours", [](benchmark::State& s) { bench::RecordBest(s, "read/ours", ReadOurs); })->Iterations(2);
  benchmark::RegisterBenchmark("write/libxlsxwriter", [](benchmark::State& s) { bench::RecordBest(s, "write/libxlsxwriter", WriteLibxlsxwriter); })->Iterations(2);
  benchmark::RegisterBenchmark("write/ours", [](benchmark::State& s) { bench::RecordBest(s, "write/ours", WriteOurs); })->Iterations(2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A filter on the command line can leave benchmarks out. PrintRatio would then look up a missing
  // name, which the map adds as 0, and divide by or into it.
  if (bench::BestTimes().size() == 4) {
    bench::PrintRatio("xlsx read / unzip+scan floor", "read/ours", "read/floor");
    bench::PrintRatio("xlsx write / libxlsxwriter", "write/ours", "write/libxlsxwriter");
    std::printf("bytes per cell of the read array: %.1f\n", g_bytesPerCell);
  }
  std::filesystem::remove(g_book);
  std::filesystem::remove(g_out);
  return 0;
}
