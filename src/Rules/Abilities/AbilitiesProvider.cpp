/*
 * Decides whether an ability may be used and carries it out, directly on the host and by request
 * from other devices. A local use is expected to pass CanUse before Trigger, which checks nothing
 * itself. Requests reach the host through OnRequest, which tests them and spaces them out per
 * sender before Perform hands them to the villager or clan controller.
 */
#include "Rules/Abilities/AbilitiesProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Vornhal::Abilities {

using Network::UseAbilityRequest;

AbilitiesProvider::AbilitiesProvider(Network::IConnection& connection,
                                     const Villagers::VillagersStorage& villagers,
                                     Villagers::HostVillagerActivityController* activity,
                                     Clans::HostClansController* clans)
    : _connection(connection), _villagers(villagers), _activity(activity), _clans(clans) {
    // Other devices never subscribe, so they do not reach Perform, which needs the two
    // controllers.
    if (!connection.IsHost()) return;
    _requests = connection.On<UseAbilityRequest>(this, &AbilitiesProvider::OnRequest);
}

float AbilitiesProvider::CooldownOf(AbilityId ability) const {
    if (_connection.IsSpectator()) return SPECTATOR_COOLDOWN;
    return ability == AbilityId::Motivate ? MOTIVATE_COOLDOWN : RELOCATE_COOLDOWN;
}

bool AbilitiesProvider::CanUse(AbilityId ability, const Payload& payload) const {
    // The order matters: the payload must be known to hold an id before its first element is read.
    return !IsAbilityBlocked(ability) && !payload.empty() &&
           _villagers.IsVillagerInteractable(payload[0]);
}

void AbilitiesProvider::Trigger(AbilityId ability, const Payload& payload) {
    if (_connection.IsHost()) {
        Perform(ability, payload);
    } else {
        _connection.SendRequest(UseAbilityRequest{ability, payload});
    }
}

void AbilitiesProvider::ToggleAbilityBlock(AbilityId ability) {
    if (std::ranges::count(ALL_ABILITIES, ability) == 0) return;
    // Erasing 1 entry means that the ability was free and is now blocked; erasing 0 means that it
    // was blocked, so it is put back.
    if (_unblocked.erase(ability) == 0) _unblocked.insert(ability);
    BlockStatusUpdated.Raise(ability, IsAbilityBlocked(ability));
}

bool AbilitiesProvider::WouldTakeEffect(AbilityId ability, const Payload& payload) const {
    if (payload.empty() || !_villagers.IsVillagerInteractable(payload[0])) return false;
    if (ability == AbilityId::Motivate) return true;
    if (ability != AbilityId::Relocate || payload.size() < 2) return false;
    const ClanType destination = ClanFromInt(payload[1]);
    // Moving a villager to the clan it already belongs to counts as no effect.
    return IsPlayable(destination) && _villagers.GetVillager(payload[0])->Clan() != destination;
}

void AbilitiesProvider::OnRequest(const UseAbilityRequest& request, NetworkId sender) {
    if (!WouldTakeEffect(request.Id, request.Payload)) return;

    const float now = Time::Now();
    const auto readyAt = _readyAt.find(sender);
    if (readyAt != _readyAt.end() && now < readyAt->second) {
        return Log::Warning("Player {} used an ability {:.1f} s too early - ignoring it.", sender,
                            readyAt->second - now);
    }
    // CooldownOf depends on whether this device is a spectator, so the sender's cooldown is taken
    // from the constants.
    const float cooldown =
        request.Id == AbilityId::Motivate ? MOTIVATE_COOLDOWN : RELOCATE_COOLDOWN;
    // One moment covers both abilities of a sender. After a Relocate at 100 s the next request
    // passes from 107.5 s, after a Motivate from 102.5 s. A request refused as too early does not
    // push that moment back.
    _readyAt[sender] = now + cooldown * REQUESTED_COOLDOWN_SHARE;
    Perform(request.Id, request.Payload);
}

void AbilitiesProvider::Perform(AbilityId ability, const Payload& payload) {
    // The sizes are checked here because Trigger passes on whatever it is given; a payload that is
    // too short does nothing.
    if (ability == AbilityId::Motivate && !payload.empty()) {
        _activity->TemporarilyChangeVillagerState(payload[0], VillagerMood::Happy,
                                                  MOTIVATE_DURATION);
    } else if (ability == AbilityId::Relocate && payload.size() >= 2) {
        _clans->RelocateVillager(ClanFromInt(payload[1]), payload[0]);
    }
}

} // namespace Vornhal::Abilities
