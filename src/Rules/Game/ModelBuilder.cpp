/*
 * Makes each entity through the factory, signs it up for replication and then hangs it on the
 * root. The root is thus the one way to find a clan for a later villager, and the tree that the
 * teardown walks. Its presence also tells whether there is a model.
 */
#include "Rules/Game/ModelBuilder.h"

namespace Vornhal::Game {

using Clans::ClanEntity;
using Villagers::VillagerPtr;

template <class Entity>
std::shared_ptr<Entity> ModelBuilder::Publish(ClanType clan) {
    // The factory has already filed the entity in its storage when this returns.
    auto entity = _factory.Make<Entity>(ID::DEFAULT, clan);
    _replicator.SignUpForReplication(entity);
    return entity;
}

void ModelBuilder::Build() {
    _root = _factory.Make<RootEntity>(ID::DEFAULT);
    // Borrowed from its storage and not made here, which is why `TearDown` leaves it alone.
    _root->SystemPause.SetValue(_systemPause.Value());
    _replicator.SignUpForReplication(_root);

    for (const ClanType clanType : ClanSettings::PlayableClans) {
        const auto clan = Publish<ClanEntity>(clanType);
        // Passes the clan itself, because it joins the root only after this loop and a search by
        // its type would throw.
        for (int i = 0; i < ClanSettings::INITIAL_VILLAGERS_COUNT; ++i) CreateVillager(*clan);
        _root->Clans.Add(clan);
    }
    _root->IslandEvents.SetValue(Publish<IslandEvents::IslandEventCollectionEntity>());
    _root->Votes.SetValue(Publish<Votes::VotesEntity>());
    _root->Resources.SetValue(Publish<IslandResources::ResourcesEntity>());
    _root->Trends.SetValue(Publish<IslandResources::ResourceTrendsEntity>());
    _root->ManualPause.SetValue(Publish<Pause::ManualPauseEntity>());
}

VillagerPtr ModelBuilder::CreateVillager(ClanType clanType) {
    if (_root) {
        const auto clan = std::ranges::find(_root->Clans, clanType, &ClanEntity::GetClanType);
        if (clan != _root->Clans.end()) return CreateVillager(**clan);
    }
    throw std::invalid_argument("Couldn't create a villager for clan " + ToString(clanType));
}

VillagerPtr ModelBuilder::CreateVillager(ClanEntity& clan) {
    auto villager = Publish<Villagers::VillagerEntity>(clan.GetClanType());
    clan.Villagers().Add(villager);
    return villager;
}

void ModelBuilder::TearDown() {
    // The member is emptied first, so `HasModel` is false throughout the teardown and a second
    // call finds nothing to do.
    const auto root = std::exchange(_root, nullptr);
    if (!root)
        return Log::Info("Not tearing down a model since it wasn't built yet in a first place");

    // A holder leaves replication before what it holds, so that its emptying is never sent.
    _replicator.RemoveFromReplication(*root);
    for (const Clans::ClanPtr& clan : root->Clans) {
        _replicator.RemoveFromReplication(*clan);
        // Walks a copy, so that a villager may leave the clan's list while it is disposed.
        for (const VillagerPtr& villager : std::vector(clan->Villagers().Items()))
            villager->Dispose();
        clan->Dispose();
    }
    root->IslandEvents.Value()->Dispose();
    root->Votes.Value()->Dispose();
    root->Resources.Value()->Dispose();
    root->Trends.Value()->Dispose();
    root->ManualPause.Value()->Dispose();
    root->Dispose();
}

} // namespace Vornhal::Game
