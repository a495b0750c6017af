#pragma once

#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Game/ModelBuilder.h"

namespace Vornhal::Game {

/// Once a story has activated it, adds a villager to a random clan every few years.
class HostVillagersSpawner {
public:
    HostVillagersSpawner(ModelBuilder& builder, const Network::IslandTimeCounter& clock)
        : _builder(builder), _clock(clock) {}

    /// A further call starts the count afresh, and makes each year count once more.
    void Activate(int yearInterval);

private:
    void OnNewYear();

    ModelBuilder& _builder;
    const Network::IslandTimeCounter& _clock;
    int _yearInterval = 0;
    int _yearsRemaining = 0;
    Subscriptions _newYears;
};

} // namespace Vornhal::Game
