// Pictures of the commodity view drawn by the painter on images, written to the build's
// test-output folder for a reviewer: ELC of the demonstration model and of DemoS_012.

#include <QImage>
#include <filesystem>

#include "diagram/forms/painter_surface.h"
#include "diagram_test.h"
#include "support/command_output.h"
#include "support/environment.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

namespace {

using namespace diagramtest;
namespace fs = std::filesystem;

class Pictures : public DiagramTest {
 protected:
  // Opens a database file with BASE selected.
  void OpenFile(const std::string& path) {
    database::OpenModel& openModel = opened_.emplace(dao::Database::Open(path, dao::OpenMode::Exclusive)).Model();
    selection.SetSelectedScenarioNames({"BASE"});
    basGlob::LoadComponentLookups(openModel);
    res = std::make_unique<diagram::ResDiagram>(openModel, settings, selection);
    res->LoadTechnologyConstants();
    res->LoadCommodityTypes();
  }

  // Draws the item on an image and writes it to the test-output folder; the picture holds more
  // than its background.
  void Picture(const std::string& key, const std::string& fileName) {
    QImage image(1500, 900, QImage::Format_RGB32);
    {
      diagram::PainterSurface surface(image);
      res->SetItem(surface, key);
      EXPECT_NEAR(surface.Width(), 1500 * 1440.0 / image.logicalDpiX(), 1e-9);
    }
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(res->Item(), key);
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) drawn += image.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(drawn, 500);
    const fs::path folder = fs::path(testsupport::BuildFolder()) / "test-output";
    fs::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / fileName).string())));
  }

  testsupport::TempDir dir;
};

TEST_F(Pictures, DemonstrationModel) {
  const std::string copy = dir.File("DemoModel.mdb");
  fs::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), copy);
  OpenFile(copy);
  Picture("ELC!REGION1", "res-demo-ELC.png");
}

TEST_F(Pictures, DemoS_012) {
  const fs::path models = fs::path(testsupport::SourceFolder()) / ".." / "shared" / "data" / "dd" / "DemoS_012-all";
  if (!fs::exists(models)) GTEST_SKIP() << "The demonstration models are not at " << models;
  const std::string target = dir.File("DemoS_012.mdb");
  const testsupport::CommandOutput made = testsupport::RunCommand(
      testsupport::BuildFolder() + "/bin/zor_ddimport newdb '" + target + "' '" + models.string() + "' 2>&1");
  ASSERT_EQ(made.code, 0) << made.out;
  OpenFile(target);
  Picture("ELC!REG1", "res-demos012-ELC.png");
}

}  // namespace
