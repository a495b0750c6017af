/*
 * Exercises small helpers for random choice, lists, completion, number parsing and directories,
 * mostly at the edges of what they accept. The tests share no state. Those that expect logged
 * errors take them from their own runtime, and the directory test works in a temporary folder that
 * it removes at the end.
 */
#include <unistd.h>
#include <fstream>

#include "Foundation/Utilities/Autocompletion.h"
#include "Foundation/Utilities/DirectoryUtils.h"
#include "Foundation/Utilities/ListUtils.h"
#include "Foundation/Utilities/RandomUtilities.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

using namespace testing;

TEST(WeightedRoll, FollowsTheWeightsAndRefusesSenselessOnes) {
    TestRuntime device;
    const auto roll = [](std::vector<float> weights) {
        return RandomUtilities::WeightedRoll(weights);
    };
    std::array<int, 4> hits{};
    for (int i = 0; i < 4000; ++i) ++hits[roll({0, 1, 0, 3})];
    // Weights 1 and 3 out of 4 make about 1000 and 3000 hits in 4000 rolls, and a weight of 0 must
    // get none. The margin of 100 is over three standard deviations, about 27 each.
    EXPECT_THAT(hits, ElementsAre(0, AllOf(Gt(900), Lt(1100)), 0, Gt(2900)));

    EXPECT_THAT([&] { roll({}); }, FailsWith("At least one weight"));
    // These weights also add up to zero, but the negative one has to be reported first.
    EXPECT_THAT(([&] { roll({1, -1}); }), FailsWith("non-negative"));
    EXPECT_THAT(([&] { roll({0, 0}); }), FailsWith("greater than zero"));
}

TEST(ListUtils, AShuffleReachesEveryOrderAndASwapRemoveFillsTheGap) {
    TestRuntime device;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector items{1, 2, 3};
        ListUtils::ShuffleInPlace(items);
        orders.insert(items);
    }
    // Three items have 3! = 6 orders. With a fair shuffle, the chance that 100 tries miss one is
    // below one in a million.
    EXPECT_THAT(orders, SizeIs(6));

    std::vector items{1, 2, 3};
    // Indices 3 and -1 lie outside the list and change nothing. Index 0 then moves the last item
    // into the gap: 1 2 3 becomes 3 2.
    for (const int index : {3, -1, 0}) ListUtils::SwapRemove(items, index);
    EXPECT_THAT(items, ElementsAre(3, 2));
}

TEST(Autocompletion, FindsItsMatchesAmongShorterOptions) {
    const std::vector<std::string> options{"a", "aba", "abb", "abc", "b", "c", "d", "e", "f"};
    const auto suggest = [&](std::string_view prefix, std::size_t limit) {
        return fmt::to_string(
            fmt::join(Autocompletion::SuggestOptions(prefix, options, limit), " "));
    };
    EXPECT_EQ(suggest("ab", 2), "aba abb");
    EXPECT_EQ(suggest("abc", 5), "abc");
    // An empty prefix suggests nothing, rather than everything. Joining both results checks two
    // empty answers at once.
    EXPECT_EQ(suggest("", 5) + suggest("abd", 5), "");
}

TEST(Numbers, AreReadStrictlyAndNeverOverflow) {
    TestRuntime device;
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseFloat("-2.5"), -2.5f);
    for (const auto text : {"", "2,5", "1x", "+-1", "nan", "inf"})
        EXPECT_FALSE(TryParseFloat(text)) << text;

    EXPECT_EQ(ExtractInteger("E12b3"), 12);
    // 2147483648 is one more than a 32-bit int can hold. Both texts yield 0, and the errors taken
    // below tell the two failures apart.
    EXPECT_EQ(ExtractInteger("none") + ExtractInteger("vote2147483648"), 0);
    EXPECT_EQ(device.TakeErrors("There's no number in the text: none"), 1);
    EXPECT_EQ(device.TakeErrors("too large: vote2147483648"), 1);
}

TEST(DirectoryUtils, CopiesATreeButOverwritesNothing) {
    namespace fs = std::filesystem;
    using namespace DirectoryUtils;
    EXPECT_EQ(EnsurePathInsideAssets("a/b/Assets/c/d/"), "Assets/c/d");
    EXPECT_EQ(EnsurePathInsideAssets("a/b"), "a/b");

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path home = fs::path(TempDir()) / fmt::format("directory-utils-{}", getpid());
    EnsureDirectoryExists(home / "Elsewhere");
    EXPECT_THAT([&] { CopyDirectory(home, home / "Copy"); }, FailsWith("doesn't exist"));

    EnsureDirectoryExists(home / "Assets/deep");
    std::ofstream(home / "Assets/deep/file") << "text";
    CopyDirectory(home / "Assets", home / "Copy");
    EXPECT_TRUE(fs::exists(home / "Copy/deep/file"));
    // The file is already there from the first copy, so the second one throws instead of replacing
    // it.
    EXPECT_THROW(CopyDirectory(home / "Assets", home / "Copy"), fs::filesystem_error);
    fs::remove_all(home);
}

} // namespace
} // namespace Vornhal
