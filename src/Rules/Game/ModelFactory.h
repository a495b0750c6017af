/*
 * Builds an entity and files it in the storage of its type. `Make` chooses the constructor
 * arguments at compile time, while `Create` reaches it from a name known only at run time. The
 * tuple of storages is the one list of known types, as both the name search and the filing go
 * through it.
 */
#pragma once

#include "Network/Replication/IModelFactory.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Game/RootEntity.h"
#include "Rules/Resources/ResourcesStorage.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Game {

using RootStorage = SingleModelStorage<RootEntity>;

/// Makes the game's entities and files each in its storage, in the same way on every device.
/// Whoever needs an entity listens to its storage; on a client it arrives there still empty.
class ModelFactory final : public Network::IModelFactory {
public:
    // Keeps references only, so everything passed in must outlive the factory. The storages are
    // given in the order of the types in `_storages`.
    ModelFactory(const Votes::VoteSubjectContainer& subjects,
                 const IslandEvents::IslandEventCollection& events, RootStorage& roots,
                 Clans::ClansStorage& clans, Villagers::VillagersStorage& villagers,
                 IslandEvents::IslandEventsStorage& islandEvents, Votes::VotesStorage& votes,
                 IslandResources::ResourcesStorage& resources,
                 IslandResources::ResourceTrendsStorage& trends,
                 Pause::ManualPauseStorage& manualPause, Pause::SystemPauseStorage& systemPause)
        : _subjects(subjects),
          _events(events),
          _storages(roots, clans, villagers, islandEvents, votes, resources, trends, manualPause,
                    systemPause) {}

    // Passes no clan, so a clan or villager made by name starts with `ClanType::None`. Throws for
    // an unknown name.
    std::shared_ptr<Model> Create(std::string_view type, int id) override;

    /// Only clans and villagers have a `clan`.
    template <class Entity>
    std::shared_ptr<Entity> Make(int id, ClanType clan = ClanType::None) {
        std::shared_ptr<Entity> entity;
        if constexpr (std::same_as<Entity, Votes::VotesEntity>) {
            entity = std::make_shared<Entity>(id, _subjects);
        } else if constexpr (std::same_as<Entity, IslandEvents::IslandEventCollectionEntity>) {
            entity = std::make_shared<Entity>(id, _events);
        } else if constexpr (std::constructible_from<Entity, ClanType, int>) {
            // A type that can be built from a clan and an id, in that order, gets both; for the
            // others `clan` is ignored.
            entity = std::make_shared<Entity>(clan, id);
        } else {
            entity = std::make_shared<Entity>(id);
        }
        // Compiles only if the tuple holds exactly one storage for `Entity`, so a new entity type
        // must be added there too.
        std::get<ModelsStorage<Entity>&>(_storages).Add(entity);
        return entity;
    }

private:
    // Refers to each storage as a `ModelsStorage`, so that the entity type alone is enough to find
    // it.
    template <class... Entities>
    using StoragesOf = std::tuple<ModelsStorage<Entities>&...>;

    const Votes::VoteSubjectContainer& _subjects;
    const IslandEvents::IslandEventCollection& _events;
    StoragesOf<RootEntity, Clans::ClanEntity, Villagers::VillagerEntity,
               IslandEvents::IslandEventCollectionEntity, Votes::VotesEntity,
               IslandResources::ResourcesEntity, IslandResources::ResourceTrendsEntity,
               Pause::ManualPauseEntity, Pause::SystemPauseEntity>
        _storages;
};

} // namespace Vornhal::Game
