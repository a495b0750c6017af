#pragma once

#include "Network/Replication/ModelReplicator.h"
#include "Rules/Game/ModelFactory.h"

namespace Vornhal::Game {

/// Builds the game's model on the host, and takes it down again. Every entity is announced to the
/// other devices before anything refers to it.
class ModelBuilder {
public:
    ModelBuilder(ModelFactory& factory, Network::ModelReplicator& replicator,
                 const Pause::SystemPauseStorage& systemPause)
        : _factory(factory), _replicator(replicator), _systemPause(systemPause) {}

    void Build();

    /// Between `Build` and `TearDown`.
    bool HasModel() const { return _root != nullptr; }

    /// Throws for a clan that is not in the game.
    Villagers::VillagerPtr CreateVillager(ClanType clanType);

    /// Disposes everything that `Build` made. The system pause outlasts the game.
    void TearDown();

private:
    template <class Entity>
    std::shared_ptr<Entity> Publish(ClanType clan = ClanType::None);

    Villagers::VillagerPtr CreateVillager(Clans::ClanEntity& clan);

    ModelFactory& _factory;
    Network::ModelReplicator& _replicator;
    const Pause::SystemPauseStorage& _systemPause;
    std::shared_ptr<RootEntity> _root;
};

} // namespace Vornhal::Game
