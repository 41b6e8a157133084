// Opens inputs as workbooks and reads every sheet of each; any failure other than the reader's
// own refusal, and any crash, is a fault. With files it reads those; otherwise it makes its inputs
// from a seed: random bytes; workbooks of the test builders (.xlsx and .xlsb) and the writer, and .xls
// fixtures, cut short, with bytes flipped and declared sizes lied about; and builder workbooks whose
// parts are cut, flipped or given stray markup before they are zipped, so that the XML and record
// readers meet them.
//   fuzz_workbook [--seed N] [--runs N] [FILE...]

#include <cstdint>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/workbook/workbook.h"
#include "platform/workbook/writer.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "support/xlsb_builder.h"

namespace {

using testsupport::BookCell;
using testsupport::WorkbookBuilder;

// False when the input made the reader fail otherwise than by refusing it.
bool ReadAll(const std::string& path, std::string& fault) {
  workbook::Limits limits;
  limits.partBytes = 8 << 20;
  limits.workbookBytes = 32 << 20;
  limits.cells = 1 << 20;
  try {
    auto book = workbook::Open(path, limits);
    for (int i = 0; i < static_cast<int>(book->Sheets().size()); ++i) {
      book->ReadFirstRow(i);
      const workbook::Sheet sheet = book->ReadSheet(i, [] { return false; });
      for (int r = 1; r <= sheet.Rows(); ++r)
        for (int c = 1; c <= sheet.Columns(); ++c) (void)sheet.At(r, c);
    }
    return true;
  } catch (const workbook::Error&) {
    return true;
  } catch (const std::exception& e) {
    fault = e.what();
  } catch (...) {
    fault = "an unknown exception";
  }
  return false;
}

using Parts = std::map<std::string, std::string>;

// The parts of each seed workbook, .xlsx and .xlsb.
std::vector<Parts> SeedBooks() {
  namespace bin = testsupport::xlsb;
  std::vector<WorkbookBuilder> books;
  books.push_back(WorkbookBuilder().Sheet("Data", {{"TS DATA", "REG1"}, {1, 2.5, true, BookCell::Error("#N/A")}, {}, {"x", "y"}}));
  books.push_back(WorkbookBuilder().Strict().Date1904().AbsoluteTargets().Sheet("S", {{BookCell::Raw("t=\"d\"><v>2021-01-01</v>")}}).OtherSheet("C", "chartsheet"));
  books.push_back(WorkbookBuilder().SheetXml("Raw", "<row><c t=\"inlineStr\"><is><r><t>a_x000D_b</t></r></is></c><c><f>1</f></c></row>"
                                                     "<row r=\"7\"><c r=\"C7\" t=\"str\"><v>s</v></c></row>"));
  std::vector<Parts> parts;
  for (const auto& book : books) parts.push_back(book.Parts());
  parts.push_back(testsupport::XlsbBuilder()
                      .Strings({"a", "b"})
                      .Sheet("Data", bin::Row(1) + bin::Real(1, 1.5) + bin::Rk(2, 30) + bin::Shared(3, 1) +
                                         bin::Text(4, "t") + bin::Row(3) + bin::Bool(1, true) + bin::Error(2, 7) +
                                         bin::FormulaText(3, "s") + bin::NextCell(5, bin::F64(2)))
                      .ChartSheet("C")
                      .Sheet("H", bin::Row(2) + bin::FormulaNumber(2, 1) + bin::Blank(3), 1)
                      .ActiveTab(2)
                      .Date1904()
                      .Parts());
  return parts;
}

std::vector<std::string> SeedFiles(const std::vector<Parts>& books, const testsupport::TempDir& dir) {
  std::vector<std::string> files;
  const std::string path = dir.File("seed.xlsx");
  for (const auto& book : books) {
    testsupport::WriteZip(path, book);
    files.push_back(testsupport::ReadFile(path));
  }
  workbook::Writer writer(path);
  writer.AddSheet("W");
  writer.AddRow({"text", 1.5, true});
  writer.AddRow({dao::Value(), "two\r\nlines"});
  writer.Save();
  files.push_back(testsupport::ReadFile(path));
  for (const char* xls : {"kinds.xls", "long.xls"})
    files.push_back(testsupport::ReadFile(testsupport::SourceFolder() + "/tests/workbook/fixtures/" + xls));
  return files;
}

// Declared sizes of the zip headers replaced by others, small and large.
void LieAboutSizes(std::string& bytes, std::mt19937& random) {
  const std::pair<const char*, std::vector<std::size_t>> headers[] = {{"PK\x03\x04", {18, 22}}, {"PK\x01\x02", {20, 24}}};
  for (const auto& [signature, offsets] : headers)
    for (std::size_t at = bytes.find(signature, 0, 4); at != std::string::npos; at = bytes.find(signature, at + 4, 4))
      for (const std::size_t offset : offsets)
        if (at + offset + 4 <= bytes.size() && random() % 3 == 0) {
          const std::uint32_t lie = random() % 2 ? random() % 64 : random();
          std::memcpy(bytes.data() + at + offset, &lie, 4);
        }
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

  std::string RandomBytes() {
    std::string bytes(Pick(4096), '\0');
    for (char& c : bytes) c = static_cast<char>(random_());
    const char* heads[] = {"", "PK\x03\x04", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"};
    return heads[Pick(3)] + bytes;
  }

  // Cut short, a stretch cut out, bits flipped, or (for a zip file) its sizes lied about.
  void Mutate(std::string& bytes, bool zipFile) {
    if (bytes.empty()) return;
    switch (Pick(zipFile ? 4 : 5)) {
      case 0: bytes.resize(Pick(bytes.size())); break;
      case 1: {
        const std::size_t at = Pick(bytes.size());
        bytes.erase(at, Pick(bytes.size() - at + 1));
        break;
      }
      case 2:
        for (std::size_t n = 1 + Pick(16); n > 0; --n) bytes[Pick(bytes.size())] ^= static_cast<char>(1 << Pick(8));
        break;
      case 3:
        if (zipFile) LieAboutSizes(bytes, random_);
        else bytes.insert(Pick(bytes.size()), bytes.substr(Pick(bytes.size()), Pick(64)));
        break;
      default: {
        static const char* tokens[] = {"<row>", "<row r=\"1048576\">", "</row>", "<c>", "<c r=\"XFD1\">", "</c>", "<v>",
                                       "</v>", "t=\"s\"", "t=\"e\"", "t=\"d\"", "t=\"b\"", "<is><t>", "_x0041_", "_x00",
                                       "&amp;", "&#0;", "<![CDATA[x]]>", "99999999999999999999", "-1", "1e999", "<rPh>"};
        bytes.insert(Pick(bytes.size()), tokens[Pick(std::size(tokens))]);
      }
    }
  }

  std::mt19937& Random() { return random_; }

 private:
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 66, runs = 2000;
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::stoul(argv[++i]));
    else if (arg == "--runs" && i + 1 < argc) runs = static_cast<unsigned>(std::stoul(argv[++i]));
    else given.push_back(arg);
  }
  std::string fault;
  for (const auto& file : given)
    if (!ReadAll(file, fault)) {
      std::cerr << file << ": " << fault << "\n";
      return 1;
    }
  if (!given.empty()) return 0;

  testsupport::TempDir dir;
  const std::vector<Parts> books = SeedBooks();
  const std::vector<std::string> files = SeedFiles(books, dir);
  Mutator mutator(seed);
  const std::string input = dir.File("input.xlsx");
  for (unsigned run = 0; run < runs; ++run) {
    switch (mutator.Pick(8)) {
      case 0: testsupport::WriteFile(input, mutator.RandomBytes()); break;
      case 1:
      case 2:
      case 3: {
        std::string bytes = files[mutator.Pick(files.size())];
        mutator.Mutate(bytes, true);
        testsupport::WriteFile(input, bytes);
        break;
      }
      default: {
        Parts book = books[mutator.Pick(books.size())];
        auto part = book.begin();
        std::advance(part, static_cast<std::ptrdiff_t>(mutator.Pick(book.size())));
        mutator.Mutate(part->second, false);
        testsupport::WriteZip(input, book);
      }
    }
    if (!ReadAll(input, fault)) {
      std::cerr << "seed " << seed << ", run " << run << ": " << fault << "\n";
      return 1;
    }
  }
  std::cout << runs << " passed, 0 failed\n";
  return 0;
}
