#include "playtest/Player.h"

#include "Rules/ClanSelection/ClanSelectionController.h"

namespace Vornhal::Playtest {
namespace {

constexpr float QUICKEST_REACTION = 0.5f;
constexpr float SLOWEST_REACTION = 0.9f;

/// The controls that a game waits for. Of several on one screen, the first is pressed.
constexpr std::array AWAITED = {"ShowEnding", "History/MainMenu"};

} // namespace

void Player::Play(float delta) {
    if (_device.GetRuntime().IsSuspended() || _device.IsHandBusy() || (_untilNextLook -= delta) > 0)
        return;
    _untilNextLook = _dice.Range(QUICKEST_REACTION, SLOWEST_REACTION);
    if (ChooseClan() || PressWhatIsAwaited()) return;
}

bool Player::ChooseClan() {
    auto* selection = _device.Find<ClanSelection::ClanSelectionController>();
    return selection && _device.Do([&] {
        return selection->SelectClanCommand().Execute(ClanFromInt(_dice.Range(0, 5)));
    });
}

bool Player::PressWhatIsAwaited() {
    return std::ranges::any_of(AWAITED, [this](const char* name) { return _device.Press(name); });
}

} // namespace Vornhal::Playtest
