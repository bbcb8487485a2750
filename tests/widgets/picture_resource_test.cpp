#include "widgets/picture_resource_win.h"

#include <gtest/gtest.h>

#include "widgets/picture_win.h"

namespace zelvar {
namespace {

// The pictures ride along with this suite as they do with the program.
TEST(PictureResource, LoadsTheProgramsPicturesAtTwiceTheirSize) {
  struct Case {
    const wchar_t* name;
    int width;
    int height;
  };
  for (const Case& c : {Case{L"BACKGROUND", 1120, 848}, Case{L"TITLE", 66, 66}, Case{L"EMBLEM", 66, 66},
                        Case{L"GLYPHS", 192, 32}, Case{L"TICK", 32, 32}}) {
    const std::optional<Image> picture = LoadPictureResource(c.name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
  }
  EXPECT_FALSE(LoadPictureResource(L"NO_SUCH_PICTURE"));
}

// Transparent pictures come premultiplied: no channel exceeds the pixel's coverage.
TEST(PictureResource, TransparentPicturesArePremultiplied) {
  const std::optional<Image> tick = LoadPictureResource(L"TICK");
  ASSERT_TRUE(tick);
  bool someClear = false;
  for (std::uint32_t pixel : tick->pixels) {
    const std::uint32_t alpha = pixel >> 24;
    someClear |= alpha == 0;
    ASSERT_LE((pixel >> 16) & 0xFF, alpha);
    ASSERT_LE(pixel & 0xFF, alpha);
  }
  EXPECT_TRUE(someClear);
}

TEST(ScaledPicture, HandsOutTheDesignSizeScaledToTheDpi) {
  ScaledPicture title(LoadPictureResource(L"TITLE").value(), 33, 33);
  for (const auto& [dpi, size] : {std::pair{96u, 33}, std::pair{144u, 50}, std::pair{192u, 66}}) {
    const DibPicture& shown = title.At(dpi);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.Width(), size);
    EXPECT_EQ(shown.Height(), size);
  }
}

}  // namespace
}  // namespace zelvar
