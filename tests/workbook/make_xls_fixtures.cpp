// Writes the .xlsx originals of the .xls fixtures and converts them with LibreOffice into
// tests/workbook/fixtures/, then makes protected.xls from kinds.xls. Run by hand when the
// originals change: make_xls_fixtures <source folder of tests/workbook>

#include <QProcess>
#include <QString>
#include <filesystem>
#include <iostream>

#include "support/files.h"
#include "support/temp_dir.h"
#include "xls_originals.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_xls_fixtures <tests/workbook folder>\n";
    return 2;
  }
  const std::filesystem::path fixtures = std::filesystem::path(argv[1]) / "fixtures";
  std::filesystem::create_directories(fixtures);
  testsupport::TempDir work;
  for (const auto& original : workbook_testing::XlsOriginals()) {
    const std::string xlsx = work.File(original.name + ".xlsx");
    original.book.Save(xlsx);
    QProcess office;
    office.start("soffice", {"--headless", "--norestore", "-env:UserInstallation=file://" + QString::fromStdString(work.File("profile")),
                             "--convert-to", "xls:MS Excel 97", "--outdir", QString::fromStdString(fixtures.string()),
                             QString::fromStdString(xlsx)});
    if (!office.waitForFinished(180000) || office.exitCode() != 0) {
      std::cerr << "soffice failed on " << xlsx << "\n";
      return 1;
    }
    std::cout << "made " << (fixtures / (original.name + ".xls")).string() << "\n";
  }

  // A password-protected copy: the records that follow the first BOF (INTERFACEHDR, MMS,
  // INTERFACEEND) give way to a FILEPASS record of XOR obfuscation and the MMS record, 16 bytes
  // in place of 16, so that the compound file around the stream stays as it was.
  std::string bytes = testsupport::ReadFile(fixtures / "kinds.xls");
  const std::string plain("\xE1\x00\x02\x00\xB0\x04\xC1\x00\x02\x00\x00\x00\xE2\x00\x00\x00", 16);
  const std::string protectedRecords("\x2F\x00\x06\x00\x00\x00\x34\x12\x78\x56\xC1\x00\x02\x00\x00\x00", 16);
  const auto at = bytes.find(plain);
  if (at == std::string::npos) {
    std::cerr << "kinds.xls has not the records expected after its first BOF\n";
    return 1;
  }
  bytes.replace(at, plain.size(), protectedRecords);
  testsupport::WriteFile(fixtures / "protected.xls", bytes);
  std::cout << "made " << (fixtures / "protected.xls").string() << "\n";
  return 0;
}
