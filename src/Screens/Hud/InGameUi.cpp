/*
 * Connects the HUD's parts to the game. Init makes the subscriptions, which pass cooldowns, blocks
 * and refusals on to the ability display and the local clan to OnLocalClanAssigned. That method
 * hands the clan's looks to the leader's picture, the ability display and the villagers' count.
 */
#include "Screens/Hud/InGameUi.h"

namespace Vornhal::UI {

using Abilities::AbilityDisplay;

void InGameUi::Describe(Type<InGameUi>& type) {
    type.Base<UiView>()
        .Required("clanVisuals", &InGameUi::_clanVisuals)
        .Required("leaderImage", &InGameUi::_leaderImage)
        .Required("leaderBanner", &InGameUi::_leaderBanner)
        .Required("controlledClanWidth", &InGameUi::_controlledClanWidth)
        .Required("otherClanWidth", &InGameUi::_otherClanWidth)
        .Required("abilityDisplay", &InGameUi::_abilityDisplay)
        .Required("villagersCountDisplay", &InGameUi::_villagersCountDisplay)
        .Inject(&InGameUi::Init);
}

void InGameUi::Init(const Network::LocalSession& session, const ClanVisualSettingsRepository& clans,
                    const Abilities::AbilitiesController& abilities,
                    const Abilities::AbilitiesProvider& blocks,
                    const Network::IConnection& connection) {
    _clanAssignment = session.LocalSessionUpdated.Subscribe([this, &session, &clans] {
        // Only the first session update counts. LoadClan in the villagers' display adds
        // subscriptions each time it runs, so assigning the clan again would double them.
        _clanAssignment.Dispose();
        OnLocalClanAssigned(session.Clan(), clans[session.Clan()]);
    });
    // The ability's id is dropped, since one display stands for both abilities.
    _subscriptions +=
        abilities.CooldownUpdated.Subscribe([this](AbilityId, float current, float total) {
            _abilityDisplay->UpdateCooldown(current, total);
        });
    _subscriptions += blocks.BlockStatusUpdated.Subscribe(
        [this](AbilityId, bool isBlocked) { _abilityDisplay->SetBlocked(isBlocked); });
    // Spectators get no blink for a refused ability, but still see cooldowns and blocks.
    if (!connection.IsSpectator()) {
        _subscriptions += abilities.AbilityUseRejected.Subscribe(
            &*_abilityDisplay, &AbilityDisplay::HighlightAbilityCooldown);
    }
}

void InGameUi::OnLocalClanAssigned(ClanType localClan, const ClanVisualSettings& looks) {
    // _clanVisuals needs an entry for the local clan, because at() below throws without one.
    for (const auto& [clan, box] : _clanVisuals)
        box->SetWidth(clan == localClan ? _controlledClanWidth : _otherClanWidth);
    // A dark rim, since a red one means danger.
    _clanVisuals.at(localClan)->Owner().RequireComponent<Panel>().SetColor(looks.DarkColor);
    _leaderImage->SetSprite(looks.LeaderAvatar);
    _leaderBanner->SetColor(looks.BackgroundColor);
    _abilityDisplay->LoadVisualSettings(looks);
    _villagersCountDisplay->LoadClan(localClan, looks);
}

} // namespace Vornhal::UI
