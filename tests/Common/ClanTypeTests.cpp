/*
 * Checks how clans turn into masks, numbers and names, above all at the edges.
 */
#include <gmock/gmock.h>

#include "Common/Clans/ClanType.h"

namespace Vornhal {
namespace {

using enum ClanType;

TEST(ClanType, SurvivesMasksAndRefusesNumbersThatAreNoClan) {
    // Bits 0 and 4 make 1 + 16.
    EXPECT_EQ(ToMask(std::vector{Admins, Novatars}), 17);
    // Bits 5 and 6 together give a single None.
    EXPECT_THAT(ClansFromMask(0b1110010), testing::ElementsAre(Globos, Novatars, None));

    for (const int index : {-1, 5, 6}) EXPECT_EQ(ClanFromInt(index), None);
    EXPECT_THROW(ToInt(ClanType(6)), std::out_of_range);
    EXPECT_THROW(ToResourceName(None), std::out_of_range);
    EXPECT_THROW(ClanToCapitalWayPoint(None), std::out_of_range);
}

} // namespace
} // namespace Vornhal
