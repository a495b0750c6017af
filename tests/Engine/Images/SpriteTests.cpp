/*
 * Checks that pictures load, turn into bitmaps of a wanted size and keep their colours, using the
 * listed SVG files and one PNG that is written and deleted here.
 */
#include <unistd.h>

#include "Engine/Images/Sprite.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

TEST(Sprite, EveryShippedPictureCanBeDrawn) {
    TestRuntime runtime;
    const auto paths = Use<Assets>().List("art", ".svg");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto bitmap = Sprite(*Use<Assets>().Find(path)).Rasterize(24, 24);
        EXPECT_TRUE(std::ranges::any_of(bitmap->Pixels, &Bitmap::Pixel::a)) << path;
    }
}

TEST(Sprite, KeepsColoursThroughAPngAndSharesItsBitmaps) {
    const std::filesystem::path file = fmt::format("{}sprite{}.png", testing::TempDir(), getpid());
    Bitmap original(2, 1);
    original.Pixels = {{200, 100, 0, 255}, {0, 0, 51, 51}};
    original.SavePng(file);

    const Sprite sprite(file);
    EXPECT_EQ(sprite.Size(), Vector2(2, 1));
    const auto bitmap = sprite.Rasterize(2, 1);
    EXPECT_EQ(bitmap->Pixels, original.Pixels);
    // Compares pointers: a copied sprite hands out the very same bitmap.
    EXPECT_EQ(Sprite(sprite).Rasterize(2, 1), bitmap);

    std::filesystem::remove(file);
    EXPECT_THAT([&] { Sprite(file).Size(); }, FailsWith("Cannot read"));
}

} // namespace
} // namespace Vornhal
