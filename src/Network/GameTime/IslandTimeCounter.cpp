/*
 * Counts island time in seconds and derives the year from it, firing registered events and
 * new-year signals from the update loop once StartTime has been called. The host's GameTimeMessage
 * overwrites the seconds, and the year follows in the next update.
 */
#include "Network/GameTime/IslandTimeCounter.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Core/Time.h"

namespace Vornhal::Network {
namespace {

/// Ahead of everything that reads the clock.
constexpr int UPDATE_PRIORITY = -1;

} // namespace

IslandTimeCounter::IslandTimeCounter(const IslandTimeSettings& settings,
                                     UpdateLoopManager& updateLoop, const IConnection& connection)
    : _yearTime(settings.YearTime), _updateLoop(updateLoop) {
    _timeReceived = connection.On<GameTimeMessage>(
        [this](const GameTimeMessage& time) { _currentTime = time.YearsProgress * _yearTime; });
    // Occupies that year in the map, so another event for exactly the same year is refused.
    RegisterYearEvent([this] { GameDurationPassed.Raise(); }, settings.GameDuration);
}

void IslandTimeCounter::StartTime() {
    _update = _updateLoop.Subscribe([this] { OnUpdate(); }, UPDATE_PRIORITY, Pausable::Yes);
    GameTimeStarted.Raise();
}

void IslandTimeCounter::Dispose() {
    _timeReceived.Dispose();
    _update.Dispose();
}

void IslandTimeCounter::RegisterYearEvent(TimeEventNotification yearEvent, float year) {
    if (!_yearEvents.emplace(year, std::move(yearEvent)).second) {
        throw std::invalid_argument(fmt::format("Year {} already has an event", year));
    }
}

void IslandTimeCounter::FastForwardToYearCheat(int year) {
    if (year < 0) return;
    _yearsProgress = _yearLastFrame = year;
    _currentTime = _yearTime * year;
    // An event set for the year itself is kept and fires in the next update.
    _yearEvents.erase(_yearEvents.begin(), _yearEvents.lower_bound(year));

    // Rounding must not leave a stopped clock just short of the year.
    while (_currentTime / _yearTime < year) _currentTime = std::nextafter(_currentTime, INFINITY);
}

void IslandTimeCounter::OnUpdate() {
    _currentTime += Time::Delta() * _timeScale;
    _yearsProgress = _currentTime / _yearTime;

    if (!_yearEvents.empty() && _yearEvents.begin()->first <= _yearsProgress) {
        // Taken out before the call, so that the callback can change the map, even by registering
        // the same year again.
        const auto due = _yearEvents.extract(_yearEvents.begin());
        if (due.mapped()) due.mapped()();
    }
    // Going from 1.9 to 4.1 signals once. A clock set back from 3.01 to 2.99 does not signal year
    // 3 again.
    if (const float year = std::trunc(_yearsProgress); year > _yearLastFrame) {
        _yearLastFrame = year;
        NewYearStarted.Raise();
    }
}

} // namespace Vornhal::Network
