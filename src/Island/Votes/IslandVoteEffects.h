#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Island/Animals/AnimalsController.h"
#include "Rules/Votes/VoteModifierController.h"

namespace Vornhal::Votes {

/// Shows what the special subjects do to the island: the border wall, and the animals' rights.
class IslandVoteEffects final : public Component {
public:
    static void Describe(Type<IslandVoteEffects>& type);

private:
    void Init(const VoteModifierController& modifiers, const Animals::AnimalsStorage& animals,
              Animals::AnimalsController& controller);
    void ShareOutAnimals(const Animals::AnimalsStorage& animals,
                         Animals::AnimalsController& controller) const;

    Prefab _borderWall;
    Asset<ClanVisualSettingsRepository> _visuals;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Votes
