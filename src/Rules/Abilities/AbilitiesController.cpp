/*
 * Turns a command from the views into a use of an ability, then holds back both abilities until
 * one shared cooldown has run out. Use hands the work to the provider and starts the cooldown,
 * CountDown lowers it on each loop update, and both raise events from which views can follow the
 * state. Changes to a block are passed on in the same way.
 */
#include "Rules/Abilities/AbilitiesController.h"

namespace Vornhal::Abilities {

AbilitiesController::AbilitiesController(AbilitiesProvider& provider, UpdateLoopManager& loop,
                                         const Network::IConnection& connection)
    : _provider(provider) {
    _subscriptions +=
        provider.BlockStatusUpdated.Subscribe(this, &AbilitiesController::OnBlockStatusUpdated);
    if (!connection.IsSpectator()) {
        _subscriptions += loop.Subscribe([this] { CountDown(); }, 0, Pausable::Yes);
    }
}

void AbilitiesController::Use(AbilityId ability, const Payload& payload) {
    if (_cooldown > 0) return NotifyAbilityUseRejected();

    _provider.Trigger(ability, payload);
    _cooldown = _lastAppliedCooldown = _provider.CooldownOf(ability);
    // Both are notified because the cooldown is shared: a player's Motivate makes Relocate
    // unavailable for the same 5 seconds.
    for (const AbilityId each : ALL_ABILITIES) NotifyAvailability(each);
    CooldownStarted.Raise();
}

void AbilitiesController::CountDown() {
    if (_cooldown <= 0) return;

    _cooldown -= Time::Delta();
    // Reached once per cooldown, since the check at the top stops later updates. With 0.01 s left
    // and a step of 0.016 s, the last value sent below is -0.006, not 0.
    if (_cooldown <= 0) {
        for (const AbilityId ability : ALL_ABILITIES) NotifyAvailability(ability);
        CooldownEnded.Raise();
    }
    for (const AbilityId ability : ALL_ABILITIES) NotifyCooldown(ability);
}

void AbilitiesController::OnBlockStatusUpdated(AbilityId ability, bool isBlocked) {
    NotifyAvailability(ability);
    // CountDown sends nothing when no cooldown runs, so an ability that is unblocked gets the
    // current values here.
    if (!isBlocked) NotifyCooldown(ability);
}

void AbilitiesController::NotifyAvailability(AbilityId ability) const {
    AvailabilityUpdated.Raise({ability, IsAvailable(ability)});
}

void AbilitiesController::NotifyCooldown(AbilityId ability) const {
    CooldownUpdated.Raise(ability, _cooldown, _lastAppliedCooldown);
}

} // namespace Vornhal::Abilities
