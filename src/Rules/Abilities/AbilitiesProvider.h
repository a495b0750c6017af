#pragma once

#include <set>

#include "Network/Connection/IConnection.h"
#include "Rules/Abilities/Payloads.h"
#include "Rules/Clans/HostClansController.h"
#include "Rules/Villagers/HostVillagerActivityController.h"

namespace Vornhal::Abilities {

inline constexpr std::array ALL_ABILITIES{AbilityId::Motivate, AbilityId::Relocate};

/// The two abilities as this device has them, and the blocks that stories put on them. On the host
/// a use takes effect at once, and so does one that another device asks for.
class AbilitiesProvider {
public:
    static constexpr float MOTIVATE_COOLDOWN = 5;
    static constexpr float MOTIVATE_DURATION = 15;
    static constexpr float RELOCATE_COOLDOWN = 15;
    static constexpr float SPECTATOR_COOLDOWN = 1;
    /// The host holds another device's uses apart by this share of their cooldown, so that a late
    /// request and a prompt one after it still pass, and a device that ignores its own cooldown
    /// gains little.
    static constexpr float REQUESTED_COOLDOWN_SHARE = 0.5f;

    /// The two controllers are null on every device but the host.
    AbilitiesProvider(Network::IConnection& connection,
                      const Villagers::VillagersStorage& villagers,
                      Villagers::HostVillagerActivityController* activity,
                      Clans::HostClansController* clans);

    /// In seconds.
    float CooldownOf(AbilityId ability) const;

    /// The ability is not blocked, and the villager is there and not busy.
    bool CanUse(AbilityId ability, const Payload& payload) const;

    /// Asks for no permission: that is the command's job.
    void Trigger(AbilityId ability, const Payload& payload);

    /// An id that names no ability counts as blocked.
    bool IsAbilityBlocked(AbilityId ability) const { return !_unblocked.contains(ability); }
    void ToggleAbilityBlock(AbilityId ability);

    Event<AbilityId, bool> BlockStatusUpdated;

private:
    /// Whether a use would change anything: a senseless one is ignored without costing a cooldown.
    bool WouldTakeEffect(AbilityId ability, const Payload& payload) const;
    /// A use that another device asks for. It gets only as far as that device's own would.
    void OnRequest(const Network::UseAbilityRequest& request, NetworkId sender);
    void Perform(AbilityId ability, const Payload& payload);

    Network::IConnection& _connection;
    const Villagers::VillagersStorage& _villagers;
    Villagers::HostVillagerActivityController* _activity;
    Clans::HostClansController* _clans;
    std::set<AbilityId> _unblocked{ALL_ABILITIES.begin(), ALL_ABILITIES.end()};
    /// By device: the moment from which its next requested use is carried out.
    std::map<NetworkId, float> _readyAt;
    Subscription _requests;
};

} // namespace Vornhal::Abilities
