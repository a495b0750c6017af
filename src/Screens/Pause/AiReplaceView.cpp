/*
 * Gathers the clans whose players have disconnected and names them all in one message. Each event
 * opens the window if needed, adds the clan and builds the whole text anew.
 */
#include "Screens/Pause/AiReplaceView.h"

#include "Screens/Base/ClanNames.h"

namespace Vornhal::Pause {

void AiReplaceView::Describe(Type<AiReplaceView>& type) {
    type.Base<UiView>()
        .Required("messageText", &AiReplaceView::_messageText)
        .Required("localizationTag", &AiReplaceView::_localizationTag)
        .Inject(&AiReplaceView::Init);
}

void AiReplaceView::Init(const LocalizationManager& localization,
                         Game::ClientDisconnectHandler& handler) {
    _localization = &localization;
    _disconnections =
        handler.PlayerDisconnected.Subscribe(this, &AiReplaceView::NotifyPlayerDisconnected);
}

void AiReplaceView::NotifyPlayerDisconnected(ClanType replacedClan) {
    if (replacedClan == ClanType::None) return; // The player left before choosing one.
    // Opening has to come before the clan is added: OnOpen empties the list, and would take the
    // new clan with it.
    if (!Owner().IsActive()) Open();
    // A clan reported twice is named once.
    if (!std::ranges::count(_disconnectedClans, replacedClan))
        _disconnectedClans.push_back(replacedClan);
    _messageText->SetText(
        _localization->Localize(_localizationTag, UI::JoinClanNames(_disconnectedClans)));
}

} // namespace Vornhal::Pause
