/*
 * Turns wishes about villagers and clans into gestures on the screen of one device. Places on the
 * island are projected to pixels, and one that is out of view or under the interface yields no
 * point, so no gesture is made there. HelpThePoorest chooses by the state of the rules but acts
 * only through Tap and Carry, and returns whether it queued a gesture.
 */
#include "playtest/IslandHand.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Ui.h"
#include "Island/Places/ClanSpawnPoints.h"
#include "Island/Villagers/VillagerInput.h"
#include "Island/Villagers/VillagerView.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Resources/ResourcesStorage.h"
#include "playtest/Table.h"

namespace Vornhal::Playtest {
namespace {

constexpr Vector3 CHEST{0, 1.2f, 0};
// The finger rests for the long press and a few frames more; the sum is cut to an integer, so a
// ratio of 30.5 gives 33.
constexpr int PICK_UP_FRAMES = Villagers::VillagerInput::LONG_PRESS_SECONDS / Table::FRAME + 3;
constexpr int SMALLEST_CLAN = 2;

} // namespace

std::optional<Vector2> IslandHand::PointOf(int villagerId) {
    const auto* view = _device.Find<Villagers::VillagersViewStorage>()->GetView(villagerId);
    return view ? OnScreen(view->Owner().Position() + CHEST) : std::nullopt;
}

std::optional<Vector2> IslandHand::PointOf(ClanType clan) {
    return OnScreen(_device.Find<ClanSpawnPoints>()->GetSpawnForClan(clan));
}

bool IslandHand::Tap(int villagerId) {
    const auto point = PointOf(villagerId);
    if (point) _device.Tap(*point);
    return point.has_value();
}

bool IslandHand::Carry(int villagerId, ClanType to) {
    const auto villager = PointOf(villagerId), village = PointOf(to);
    if (villager && village) _device.Drag(*villager, *village, PICK_UP_FRAMES);
    return villager && village;
}

bool IslandHand::HelpThePoorest() {
    if (!_device.IsIn(ApplicationSceneId::Game)) return false;
    const auto resources = _device.Find<IslandResources::ResourcesStorage>()->Value();
    const auto& abilities = *_device.Find<Abilities::AbilitiesController>();
    if (!resources || abilities.Cooldown() > 0) return false;

    // Of equal values minmax takes the first as least and the last as greatest, so with all clans
    // level the two still differ.
    const auto [poorest, richest] =
        std::ranges::minmax(ClanSettings::PlayableClans, {},
                            [&](ClanType clan) { return resources->GetResource(clan); });
    const auto& clans = *_device.Find<Clans::ClansStorage>();
    const Clans::ClanPtr poor = clans.GetClan(poorest), rich = clans.GetClan(richest);
    if (!poor || !rich) return false;

    if (abilities.IsAvailable(AbilityId::Relocate) && rich->Villagers().Count() > SMALLEST_CLAN &&
        poor->Villagers().Count() <= ClanSettings::INITIAL_VILLAGERS_COUNT) {
        for (const auto& villager : rich->Villagers()) {
            // Carry is false when either end has no point on screen, and then the next villager is
            // tried.
            if (!villager->IsBusy() && Carry(villager->Id(), poorest)) return true;
        }
    }
    // Also reached when nobody could be carried; any_of stops at the first tap.
    return std::ranges::any_of(poor->Villagers(), [this](const auto& villager) {
        return !villager->IsBusy() && villager->Mood() != VillagerMood::Happy &&
               Tap(villager->Id());
    });
}

std::optional<Vector2> IslandHand::OnScreen(Vector3 point) {
    const Runtime::Scope scope(_device.GetRuntime());
    const Vector3 seen = Camera::Current()->WorldToScreenPoint(point);
    const Vector2 pixel(seen), size = _device.GetRuntime().ScreenSize.Value();
    // A pixel outside the screen changes when clamped, as x 810 does on a width of 800; z is
    // positive only in front of the camera.
    const bool isInView = seen.z > 0 && pixel == glm::clamp(pixel, Vector2(0), size);
    if (!isInView || Use<Ui>().IsOverUi(pixel)) return std::nullopt;
    return pixel;
}

} // namespace Vornhal::Playtest
