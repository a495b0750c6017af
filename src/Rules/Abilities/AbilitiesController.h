#pragma once

#include "Foundation/Presentation/Command.h"
#include "Rules/Abilities/AbilitiesProvider.h"

namespace Vornhal::Abilities {

struct AvailabilityInfo {
    AbilityId Ability{};
    bool IsAvailable = false;

    bool operator==(const AvailabilityInfo&) const = default;
};

/// The local player's abilities, and the one cooldown that they share.
class AbilitiesController {
public:
    AbilitiesController(AbilitiesProvider& provider, UpdateLoopManager& loop,
                        const Network::IConnection& connection);

    /// For the villager views: `MotivateCommand().Execute(MotivatePayload(id))`. A use that is
    /// blocked, or on a busy villager, is dropped without a sign.
    Command<Payload>& MotivateCommand() { return _motivate; }
    Command<Payload>& RelocateCommand() { return _relocate; }

    /// The seconds left; ready at 0 or less.
    float Cooldown() const { return _cooldown; }

    bool IsAvailable(AbilityId ability) const {
        return !_provider.IsAbilityBlocked(ability) && _cooldown <= 0;
    }

    void NotifyAbilityUseRejected() const { AbilityUseRejected.Raise(_cooldown); }

    /// The ability, the seconds left, and the length of the whole cooldown.
    Event<AbilityId, float, float> CooldownUpdated;

    /// A use came during the cooldown, with this many seconds left.
    Event<float> AbilityUseRejected;
    Event<const AvailabilityInfo&> AvailabilityUpdated;

    /// The moments of the `UseAbility` and `Ready` sounds.
    Event<> CooldownStarted;
    Event<> CooldownEnded;

private:
    class UseAbilityCommand final : public Command<Payload> {
    public:
        UseAbilityCommand(AbilitiesController& controller, AbilityId ability)
            : _controller(controller), _ability(ability) {}

        bool CanExecute() const override { return _controller._provider.CanUse(_ability, Value()); }

    private:
        void ExecuteImpl() override { _controller.Use(_ability, Value()); }

        AbilitiesController& _controller;
        AbilityId _ability;
    };

    void Use(AbilityId ability, const Payload& payload);
    void CountDown();
    void OnBlockStatusUpdated(AbilityId ability, bool isBlocked);
    void NotifyAvailability(AbilityId ability) const;
    void NotifyCooldown(AbilityId ability) const;

    AbilitiesProvider& _provider;
    UseAbilityCommand _motivate{*this, AbilityId::Motivate};
    UseAbilityCommand _relocate{*this, AbilityId::Relocate};
    float _cooldown = 0;
    float _lastAppliedCooldown = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Abilities
