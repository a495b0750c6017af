#include "playtest/Player.h"

#include "Common/Clans/ClanSettings.h"
#include "playtest/IslandHand.h"
#include "playtest/WildHand.h"

namespace Vornhal::Playtest {
namespace {

constexpr float QUICKEST_REACTION = 0.5f;
constexpr float SLOWEST_REACTION = 0.9f;
/// How many looks a player spends waiting for a device that is away.
constexpr int PATIENCE = 15;
/// How far a vote bar is dragged, in shares of its height on the screen. Most votes are in favour.
constexpr float LOWEST_VOTE = -0.15f;
constexpr float HIGHEST_VOTE = 0.3f;

/// The controls that a game waits for. Of several on one screen, the first is pressed.
constexpr std::array AWAITED = {"NextSubject",        "SubmitVotes",      "ContinueEvent",
                                "ShowEnding",         "History/MainMenu", "Disconnect/MainMenu",
                                "Replacement/Dismiss"};
/// What a wild player may have opened, the topmost first.
constexpr std::array WAYS_BACK = {"Leaving/Stay",  "CloseConsole", "CloseAbilities",
                                  "Options/Close", "NextSlide",    "Resume"};
/// How often a wild player does something else than what the game waits for.
constexpr float WILDNESS = 0.5f;
constexpr std::array HISTORY_TABS = {"History/ShowTable", "History/ShowMoves"};

} // namespace

void Player::Play(float delta) {
    if (_device.GetRuntime().IsSuspended() || _device.IsHandBusy() || (_untilNextLook -= delta) > 0)
        return;
    _untilNextLook = _dice.Range(QUICKEST_REACTION, SLOWEST_REACTION);
    if (_style == Style::Wild && _dice.Value() < WILDNESS) return WildHand(_device, _dice).Fidget();
    if (_style == Style::Wild && PressFirstOf(WAYS_BACK)) return;
    if (ChooseClan() || SpendVotePoints() || PressWhatIsAwaited() || WaitForAbsentees()) return;
    if (_style != Style::Idle) IslandHand(_device).HelpThePoorest();
}

bool Player::ChooseClan() {
    if (!_device.CanPress("Banner/Resource")) return false;
    if (std::exchange(_hasBrowsed, true) && _device.Press("Banner/Choose")) return true;
    return _device.Press("Clans/" + ToString(ClanFromInt(_dice.Range(0, ClanSettings::Count))));
}

bool Player::SpendVotePoints() {
    const std::vector<Vector2> bars = _device.PressPoints("Spending/Slider");
    if (bars.empty()) _barsMoved = 0;
    if (_barsMoved >= bars.size()) return false;
    const Vector2& bar = bars[_barsMoved++];
    _device.Drag(bar, bar + Vector2(0, bar.y * _dice.Range(LOWEST_VOTE, HIGHEST_VOTE)));
    return true;
}

bool Player::PressWhatIsAwaited() {
    if (_historyPagesRead < HISTORY_TABS.size() && _device.Press(HISTORY_TABS[_historyPagesRead])) {
        ++_historyPagesRead;
        return true;
    }
    return PressFirstOf(AWAITED);
}

bool Player::PressFirstOf(std::span<const char* const> names) {
    return std::ranges::any_of(names, [this](const char* name) { return _device.Press(name); });
}

bool Player::WaitForAbsentees() {
    _looksSpentWaiting = _device.CanPress("StopWaiting") ? _looksSpentWaiting + 1 : 0;
    if (_looksSpentWaiting > PATIENCE) _device.Press("StopWaiting");
    return _looksSpentWaiting > 0;
}

} // namespace Vornhal::Playtest
