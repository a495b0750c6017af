#include "playtest/Player.h"

#include "Common/Clans/ClanSettings.h"

namespace Vornhal::Playtest {
namespace {

constexpr float QUICKEST_REACTION = 0.5f;
constexpr float SLOWEST_REACTION = 0.9f;
/// How many looks a player spends waiting for a device that is away.
constexpr int PATIENCE = 15;

/// The controls that a game waits for. Of several on one screen, the first is pressed.
constexpr std::array AWAITED = {"NextSubject", "SubmitVotes", "ContinueEvent", "ShowEnding",
                                "History/MainMenu", "Disconnect/MainMenu", "Replacement/Dismiss"};

} // namespace

void Player::Play(float delta) {
    if (_device.GetRuntime().IsSuspended() || _device.IsHandBusy() || (_untilNextLook -= delta) > 0)
        return;
    _untilNextLook = _dice.Range(QUICKEST_REACTION, SLOWEST_REACTION);
    if (ChooseClan() || PressWhatIsAwaited() || WaitForAbsentees()) return;
}

bool Player::ChooseClan() {
    if (!_device.CanPress("Banner/Resource")) return false;
    if (std::exchange(_hasBrowsed, true) && _device.Press("Banner/Choose")) return true;
    return _device.Press("Clans/" + ToString(ClanFromInt(_dice.Range(0, ClanSettings::Count))));
}

bool Player::PressWhatIsAwaited() {
    return std::ranges::any_of(AWAITED, [this](const char* name) { return _device.Press(name); });
}

bool Player::WaitForAbsentees() {
    _looksSpentWaiting = _device.CanPress("StopWaiting") ? _looksSpentWaiting + 1 : 0;
    if (_looksSpentWaiting > PATIENCE) _device.Press("StopWaiting");
    return _looksSpentWaiting > 0;
}

} // namespace Vornhal::Playtest
