#include "widgets/picture_resource_win.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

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

// A JPEG resource is decoded at about the size asked for: the background, made at twice
// its 96-DPI size, is never decoded at its full size for a screen of 96 DPI.
TEST(PictureResource, AsASourceMakesAJpegAtTheSizeAskedFor) {
  const PictureSource background = PictureResource(L"BACKGROUND");
  ASSERT_TRUE(background);
  struct Case {
    int width, height;  // asked for
    int madeWidth, madeHeight;
  };
  for (const Case& c : {Case{560, 424, 560, 424}, Case{700, 530, 700, 530}, Case{600, 450, 700, 530},
                        Case{1120, 848, 1120, 848}, Case{2240, 1696, 1120, 848}}) {
    const std::optional<Image> made = background(c.width, c.height);
    ASSERT_TRUE(made) << c.width;
    EXPECT_EQ(made->width, c.madeWidth) << c.width;
    EXPECT_EQ(made->height, c.madeHeight) << c.width;
  }
  const PictureSource tick = PictureResource(L"TICK");
  ASSERT_TRUE(tick);
  EXPECT_EQ(tick(16, 16).value().width, 32) << "a BMP comes at its own size";
  EXPECT_FALSE(PictureResource(L"NO_SUCH_PICTURE"));
}

// The source is asked again only when the DPI changes, for the size shown at that DPI,
// and what it makes is brought to exactly that size.
TEST(ScaledPicture, MakesThePictureFromItsSourceForEachDpiItIsShownAt) {
  std::vector<std::pair<int, int>> asked;
  ScaledPicture picture(
      [&asked](int width, int height) {
        asked.emplace_back(width, height);
        return std::optional<Image>(Image{width + 3, height + 1, std::vector<std::uint32_t>((width + 3) * (height + 1))});
      },
      40, 20);
  ASSERT_TRUE(picture);
  for (const auto& [dpi, width, height] : {std::tuple{96u, 40, 20}, std::tuple{96u, 40, 20}, std::tuple{144u, 60, 30}}) {
    const DibPicture& shown = picture.At(dpi);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.Width(), width);
    EXPECT_EQ(shown.Height(), height);
  }
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{40, 20}, {60, 30}}));
  EXPECT_FALSE(ScaledPicture(PictureSource{}, 40, 20));
  EXPECT_FALSE(ScaledPicture(Image{}, 40, 20));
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
