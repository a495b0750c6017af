#pragma once

#include "Foundation/Pause/GamePause.h"
#include "Rules/Abilities/AbilitiesProvider.h"
#include "Rules/Bots/BalancedInteractionStrategy.h"
#include "Rules/Bots/IGameStrategy.h"
#include "Rules/Resources/ResourcesSettings.h"
#include "Rules/Resources/ResourcesStorage.h"

namespace Vornhal::Bots {

/// Motivates or relocates whenever its cooldown has run out, under the same rules as a human and
/// with a moment's hesitation on top. It stands still while the game is paused.
class BalancedAbilitiesStrategy final : public IGameStrategy {
public:
    BalancedAbilitiesStrategy(ClanType clan, Abilities::AbilitiesProvider& abilities,
                              const GamePause& pause, const Clans::ClansStorage& clans,
                              const IslandResources::ResourcesStorage& resources,
                              const IslandResources::ResourcesSettings& settings);

    void Tick(float timePassed) override;

private:
    AbilitiesStrategyContext LookAround() const;
    bool Act();
    bool Motivate(ClanType target);
    bool Relocate(ClanType from, ClanType to);
    bool TryUse(AbilityId ability, const Abilities::Payload& payload);

    const ClanType _clan;
    Abilities::AbilitiesProvider& _abilities;
    const GamePause& _pause;
    const Clans::ClansStorage& _clans;
    const IslandResources::ResourcesStorage& _resources;
    const IslandResources::ResourcesSettings& _settings;
    float _cooldown;
};

} // namespace Vornhal::Bots
