#pragma once

#include <map>

#include "Engine/Services/Container.h"
#include "Foundation/Loop/LoopManager.h"
#include "Network/Connection/IConnection.h"
#include "Network/GameTime/IslandTimeSettings.h"

namespace Vornhal::Network {

using TimeEventNotification = std::function<void()>;

/// The island's calendar. Every device counts for itself, and the host sets them all right once a
/// year. It stands still under the game pause.
class IslandTimeCounter final : public IDisposable {
public:
    IslandTimeCounter(const IslandTimeSettings& settings, UpdateLoopManager& updateLoop,
                      const IConnection& connection);

    void StartTime();
    void Dispose() override;

    float YearsProgress() const { return _yearsProgress; }

    /// Fires once, when the year is reached; at most one event fires in a frame. Throws if another
    /// is registered for exactly that year.
    void RegisterYearEvent(TimeEventNotification yearEvent, float year);

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

    /// Jumps to the start of a year. Earlier events are dropped, and no new year is signalled.
    void FastForwardToYearCheat(int year);

    Event<> GameTimeStarted;
    /// Raised once for a frame that passes several years.
    Event<> NewYearStarted;
    Event<> GameDurationPassed;

private:
    void OnUpdate();

    const float _yearTime;
    UpdateLoopManager& _updateLoop;
    std::map<float, TimeEventNotification> _yearEvents;
    float _currentTime = 0;
    float _yearsProgress = 0;
    float _yearLastFrame = 0;
    float _timeScale = 1;
    Subscription _timeReceived;
    Subscription _update;
};

} // namespace Vornhal::Network
