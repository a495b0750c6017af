/*
 * Plays touch gestures on simulated devices and checks what becomes of the villagers under the
 * finger. Each test places villagers around one spot, gestures through IslandHand on one device
 * and lets the gesture finish. The outcome is then read from the entity, which holds mood and
 * clan, and from the views, which hold what a device shows. Simulated time must be stepped between
 * gestures, because a used ability blocks the next one until its cooldown has passed.
 */
#include "Island/Characters/CharacterBodyDisplay.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Support/App/QuietIsland.h"
#include "playtest/IslandHand.h"

namespace Vornhal::Playtest {
namespace {

using enum ClanType;

constexpr Vector3 GREEN{0, 0, -17};

// Asks the body display, not the scene object, because a dragged villager hides its body while a
// DragIndicator is shown.
bool IsVisible(const Villagers::VillagerView& view) {
    return view.Owner().RequireComponent<Characters::CharacterBodyDisplay>().IsVisible();
}

class AbilityUse : public testing::TestWithParam<int> {};

TEST_P(AbilityUse, ATapMotivatesAndADragRelocatesButNeitherDuringTheCooldown) {
    QuietIsland island({.Players = 2, .Spectators = 1});
    Device& device = island.At(GetParam());
    IslandHand hand(device);
    // Both belong to the same clan, so the later clan checks on moved cannot be confused by where
    // cheered came from.
    const int cheered = island.VillagerOf(Admins, 1), moved = island.VillagerOf(Admins);
    int rejections = 0;
    const Subscription counting =
        device.Find<Abilities::AbilitiesController>()->AbilityUseRejected.Subscribe(
            [&] { ++rejections; });

    // It stands right behind the other, well within that one's reach.
    island.Place(device, cheered, GREEN + Vector3(0.9f, 0, 1.5f));
    // The two end up about 1.75 apart, at (0.9, 0, -15.5) and (0, 0, -17), so the Happy check
    // below also proves that the tap picked the right one.
    island.Place(device, moved, GREEN);
    ASSERT_TRUE(hand.Tap(cheered));
    island.FinishGesture(device);
    EXPECT_EQ(island.Entity(cheered)->Mood(), VillagerMood::Happy);

    hand.Tap(moved);
    island.FinishGesture(device);
    EXPECT_EQ(rejections, 1);
    hand.Carry(moved, Tellis);
    island.FinishGesture(device);
    // A tap is rejected exactly once, but a drag may be rejected more than once on its way, so
    // this asks just for a further rejection.
    EXPECT_GT(rejections, 1);
    EXPECT_EQ(island.Entity(moved)->Mood(), VillagerMood::Normal);
    EXPECT_EQ(island.Entity(moved)->Clan(), Admins);

    island.StepSeconds(5);
    // The address is kept from before the move and compared afterwards: relocating must keep the
    // view on a watching device, not replace it.
    const auto* view = &island.View(island.At(2), moved);
    ASSERT_TRUE(hand.Carry(moved, Tellis));
    // Stops in the middle of the drag, while the body is hidden and the indicator and highlights
    // are still up.
    island.StepSeconds(0.45f);
    EXPECT_FALSE(IsVisible(island.View(device, moved)));
    EXPECT_EQ(island.CountShown(device, "DragIndicator"), 1);
    EXPECT_EQ(island.CountShown(device, "LandHighlight"), 5);

    island.FinishGesture(device);
    EXPECT_EQ(island.CountShown(device, "DragIndicator"), 0);
    EXPECT_EQ(island.CountShown(device, "LandHighlight"), 0);
    EXPECT_EQ(&island.View(island.At(2), moved), view);
    for (Device& each : island.Devices()) {
        EXPECT_EQ(island.View(each, moved).Clan(), Tellis);
        EXPECT_TRUE(IsVisible(island.View(each, moved)));
        // The villager started at x = 0, so an x below -18 shows that the body itself went over,
        // not just its clan.
        EXPECT_LT(island.View(each, moved).Owner().Position().x, -18);
        EXPECT_EQ(island.CountShown(each, "RelocationArc"), 1);
    }
    island.StepSeconds(3);
    EXPECT_EQ(island.CountShown(device, "RelocationArc"), 0);
    EXPECT_THAT(island.FindMismatches(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(HostAndGuest, AbilityUse, testing::Values(0, 1));

TEST(VillagerTouch, TwoFingersOnTwoVillagersInOneFrameLeaveNobodyHanging) {
    QuietIsland island;
    Device& device = island.Host();
    const int left = island.VillagerOf(Admins), right = island.VillagerOf(Globos);
    island.Place(device, left, GREEN - Vector3(5, 0, 0));
    island.Place(device, right, GREEN + Vector3(5, 0, 0));
    IslandHand hand(device);
    // Both touches go into a single Feed under finger ids 0 and 1. The points are looked up again
    // for each action, so Up lands where the villagers are by then.
    const auto both = [&](PointerAction action) {
        device.Feed({TouchEvent{action, hand.PointOf(left).value(), 0},
                     TouchEvent{action, hand.PointOf(right).value(), 1}});
    };

    for (const float seconds : {0.05f, 1.f}) {
        both(PointerAction::Down);
        island.StepSeconds(seconds);
        both(PointerAction::Up);
        island.FinishGesture(device);
        EXPECT_TRUE(IsVisible(island.View(device, left)) && IsVisible(island.View(device, right)));
        EXPECT_EQ(island.CountShown(device, "DragIndicator"), 0);
    }

    // A finger left over from the loop would spoil this ordinary drag, which therefore proves that
    // both gestures were really ended.
    island.StepSeconds(5);
    ASSERT_TRUE(hand.Carry(right, Vertis));
    island.FinishGesture(device);
    EXPECT_EQ(island.Entity(right)->Clan(), Vertis);
}

TEST(VillagerTouch, ADropAtHomeAtSeaOrOfTheDeadMovesNobody) {
    QuietIsland island;
    Device& device = island.Host();
    IslandHand hand(device);
    const int id = island.VillagerOf(Admins);
    island.Place(device, id, GREEN);
    const auto& view = island.View(device, id);

    hand.Carry(id, Admins);
    device.Drag(hand.PointOf(id).value(), {150, 480}, 25);
    island.FinishGesture(device);
    EXPECT_EQ(view.Clan(), Admins);

    hand.Carry(id, Tellis);
    island.StepSeconds(0.4f);
    ASSERT_FALSE(IsVisible(view));
    // The villager dies and leaves the storage in mid-drag. The status is set first, while the
    // entity can still be looked up by its id.
    device.Do([&] {
        island.Entity(id)->SetLivingStatus(VillagerLivingStatus::Dead);
        device.Find<Villagers::VillagersStorage>()->Remove(island.Entity(id));
    });
    island.FinishGesture(device);
    EXPECT_TRUE(IsVisible(view));
    EXPECT_EQ(island.CountShown(device, "DragIndicator"), 0);
    EXPECT_LE(device.Find<Abilities::AbilitiesController>()->Cooldown(), 0);
}

} // namespace
} // namespace Vornhal::Playtest
