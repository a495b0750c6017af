/*
 * Makes one random gesture per call on a device, from a plain tap to carrying a villager about.
 * Fidget draws the kind of gesture, and the helpers draw their own points and targets from the
 * same dice. The number of draws varies from call to call, so adding or reordering one changes
 * everything that a given run of dice leads to.
 */
#include "playtest/WildHand.h"

#include "Common/Clans/ClanSettings.h"
#include "Rules/Villagers/VillagersStorage.h"
#include "playtest/IslandHand.h"

namespace Vornhal::Playtest {
namespace {

constexpr int PINCH_FRAMES = 8;

} // namespace

void WildHand::Fidget() {
    if (!_device.IsIn(ApplicationSceneId::Game)) return;
    // A press that succeeds here uses up the turn, before anything is drawn from the dice.
    if (_device.Press("Leaving/Stay") || _device.Press("CloseConsole")) return;
    const float roll = _dice.Value();
    const Vector2 point = Anywhere();
    if (roll < 0.15f) {
        _device.Tap(point);
    } else if (roll < 0.3f) {
        _device.Tap(point);
        _device.Tap(point);
    } else if (roll < 0.45f) {
        _device.Drag(point, Anywhere());
    } else if (roll < 0.6f) {
        Pinch();
    } else if (roll < 0.7f) {
        PressAnything();
    } else {
        ManhandleAVillager();
    }
}

Vector2 WildHand::Anywhere() {
    const Vector2 size = _device.GetRuntime().ScreenSize.Value();
    return size * Vector2{_dice.Value(), _dice.Value()};
}

void WildHand::PressAnything() {
    const std::vector<Vector2> controls = _device.PressPoints();
    if (!controls.empty()) _device.Tap(controls[_dice.Range(0, std::ssize(controls))]);
}

void WildHand::Pinch() {
    const std::array from = {Anywhere(), Anywhere()}, to = {Anywhere(), Anywhere()};
    const auto feed = [&](PointerAction action, float progress) {
        _device.Feed({TouchEvent{action, Math::Lerp(from[0], to[0], progress), 0},
                      TouchEvent{action, Math::Lerp(from[1], to[1], progress), 1}});
    };
    feed(PointerAction::Down, 0);
    // The last move is at 8 / 8, so the fingers have reached their goals before they lift there;
    // frame 4 is halfway.
    for (int frame = 1; frame <= PINCH_FRAMES; ++frame)
        feed(PointerAction::Move, float(frame) / PINCH_FRAMES);
    feed(PointerAction::Up, 1);
}

void WildHand::ManhandleAVillager() {
    std::vector<int> ids;
    for (const auto& villager : _device.Find<Villagers::VillagersStorage>()->Entities())
        ids.push_back(villager->Id());
    // An island without villagers makes this turn a pause, and keeps the draw below from an empty
    // range.
    if (ids.empty()) return;

    const int id = ids[_dice.Range(0, std::ssize(ids))];
    if (_dice.Value() < 0.5f) {
        IslandHand(_device).Tap(id);
    } else {
        // The villager's present clan is not looked at, so the draw may name that same one.
        IslandHand(_device).Carry(id, ClanFromInt(_dice.Range(0, ClanSettings::Count)));
    }
}

} // namespace Vornhal::Playtest
