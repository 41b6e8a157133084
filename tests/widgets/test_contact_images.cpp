/*
 * Checks that each listed number gives an icon whose 16 by 16 picture differs from those before
 * it, and that 0 and 19 give a null icon.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "support/qt_application.h"
#include "widgets/contact_images.h"

namespace {

TEST(ContactImages, ThePicturesAreDistinctAndOtherNumbersHaveNone) {
  std::vector<QImage> pictures;
  for (int number : {1, 12, 13, 14, 15, 16, 17, 18, 34, 35, 36, 37}) {
    const QIcon icon = widgets::ilContactImages(number);
    ASSERT_FALSE(icon.isNull()) << number;
    const QImage picture = icon.pixmap(16, 16).toImage();
    for (const QImage& other : pictures) EXPECT_NE(picture, other) << number;
    pictures.push_back(picture);
  }
  EXPECT_TRUE(widgets::ilContactImages(0).isNull());
  EXPECT_TRUE(widgets::ilContactImages(19).isNull());
}

}  // namespace
