/*
 * Puts the results of two passed votes on the island. Init subscribes to both events: one adds the
 * wall prefab under the owner, the other deals farm animals and cats out among the playable clans,
 * recolours them and passes their homes to the controller.
 */
#include "Island/Votes/IslandVoteEffects.h"

#include "Common/Clans/ClanSettings.h"

namespace Vornhal::Votes {

using namespace Animals;

void IslandVoteEffects::Describe(Type<IslandVoteEffects>& type) {
    type.Required("borderWall", &IslandVoteEffects::_borderWall)
        .Required("visuals", &IslandVoteEffects::_visuals)
        .Inject(&IslandVoteEffects::Init);
}

void IslandVoteEffects::Init(const VoteModifierController& modifiers, const AnimalsStorage& animals,
                             AnimalsController& controller) {
    _subscriptions += modifiers.BorderWallPassed.Subscribe(
        [this] { Owner().GetScene().Instantiate(_borderWall, &Owner()); });
    // The lambda keeps references to the storage and the controller, so both must outlive the
    // subscription.
    _subscriptions += modifiers.HumanRightsForAnimalsPassed.Subscribe(
        [this, &animals, &controller] { ShareOutAnimals(animals, controller); });
}

void IslandVoteEffects::ShareOutAnimals(const AnimalsStorage& animals,
                                        AnimalsController& controller) const {
    AnimalsController::Homes homes;
    for (const auto& animal : animals.GetAnimalsOfType({AnimalType::Farm, AnimalType::Cats})) {
        // The number of homes given so far picks the clan, so the animals are dealt out in turn.
        // With three clans, sizes 0, 1, 2, 3 would pick indices 0, 1, 2, 0.
        const ClanType clan = ClanSettings::PlayableClans[homes.size() % ClanSettings::Count];
        animal->SetColor((*_visuals)[clan].ForegroundColor);
        homes.emplace(animal, ClanToCapitalWayPoint(clan));
    }
    controller.AssignAnimalsToClans(std::move(homes));
}

} // namespace Vornhal::Votes
