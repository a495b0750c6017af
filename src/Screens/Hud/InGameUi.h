/*
 * Declares the view that ties the clan boxes, leader's picture, ability display and villagers'
 * count to session and ability events.
 */
#pragma once

#include "Engine/Ui/Box.h"
#include "Network/Session/LocalSession.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Screens/Base/UiView.h"
#include "Screens/Hud/AbilityDisplay.h"
#include "Screens/Hud/VillagersCountDisplay.h"

namespace Vornhal::UI {

/// The HUD. It takes on the local clan's looks when clan selection ends.
class InGameUi final : public UiView {
public:
    static void Describe(Type<InGameUi>& type);

private:
    void Init(const Network::LocalSession& session, const ClanVisualSettingsRepository& clans,
              const Abilities::AbilitiesController& abilities,
              const Abilities::AbilitiesProvider& blocks, const Network::IConnection& connection);
    void OnLocalClanAssigned(ClanType localClan, const ClanVisualSettings& looks);

    std::map<ClanType, Ref<Box>> _clanVisuals;
    Ref<Image> _leaderImage;
    Ref<Graphic> _leaderBanner;
    // The width of the local clan's box; every other box gets _otherClanWidth, which sets the
    // player's own clan apart.
    float _controlledClanWidth = 0;
    float _otherClanWidth = 0;
    Ref<Abilities::AbilityDisplay> _abilityDisplay;
    Ref<Abilities::VillagersCountDisplay> _villagersCountDisplay;
    // Kept apart from _subscriptions because it is dropped at the first session update, while
    // those stay.
    Subscription _clanAssignment;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::UI
