/*
 * Keeps the clan selection screen in step with two buttons: the highlighted one, which follows the
 * player's browsing, and the submitted one, which is held while the select command can't run. A
 * click refreshes the clan's visuals and tells the listeners; the controller's events change
 * availability, the waiting text and whether the player may submit. Changes to the highlight, the
 * availability or the submission end in UpdateClanButtons, which derives the button states afresh.
 */
#include "Screens/ClanSelection/ClanSelectionUI.h"

namespace Vornhal::ClanSelection {

void ClanSelectionUI::Describe(Type<ClanSelectionUI>& type) {
    using Self = ClanSelectionUI;
    type.Base<UiView>()
        .Required("selectedButtonSize", &Self::_selectedButtonSize)
        .Required("buttons", &Self::_buttons)
        .Required("selectButtonHolder", &Self::_selectButtonHolder)
        .Required("selectButton", &Self::_selectButton)
        .Required("resourceLabel", &Self::_resourceLabel)
        .Required("bannerUi", &Self::_bannerUi)
        .Required("clanLeaderImage", &Self::_clanLeaderImage)
        .Required("generalClanSkin", &Self::_generalClanSkin)
        .Required("waitingSkin", &Self::_waitingSkin)
        .Required("waitingHolder", &Self::_waitingHolder)
        .Required("waitingText", &Self::_waitingText)
        .Required("spectatorNote", &Self::_spectatorNote)
        .Method("OnClanClicked", &Self::OnClanClicked)
        .Method("OnSubmit", &Self::OnSubmit)
        .Inject(&Self::Init);
}

void ClanSelectionUI::Init(const ClanVisualSettingsRepository& clanVisuals,
                           const LocalizationManager& localization,
                           const Network::IConnection& connection, Audio::SfxManager& sfx,
                           ClanSelectionController& controller) {
    using Self = ClanSelectionUI;
    _clanVisuals = &clanVisuals;
    _localization = &localization;
    _sfx = &sfx;
    _playerId = connection.LocalId();
    // Fetched before the subscriptions, the first of which is made on this command.
    _selectClanCommand = controller.SelectClanCommand();
    _selectButtonHolder->SetActive(!connection.IsSpectator());
    _spectatorNote->SetActive(connection.IsSpectator());
    _subscriptions +=
        _selectClanCommand->CanExecuteChanged.Subscribe(this, &Self::CanSubmitChanged);
    _subscriptions +=
        controller.ClanAvailabilityChanged.Subscribe(this, &Self::OnClanSelectionReceived);
    _subscriptions += controller.QuorumUpdated.Subscribe(this, &Self::OnQuorumUpdateReceived);
}

void ClanSelectionUI::Start() {
    // Spreads the players' first highlights over the buttons: with five buttons, player 7 starts
    // at index 2. The list of buttons mustn't be empty.
    OnClanClicked(_buttons[_playerId % _buttons.size()]->Clan());
}

void ClanSelectionUI::OnClanClicked(ClanType clan) {
    const ClanVisualSettings& settings = (*_clanVisuals)[clan];
    // Set before UpdateClanButtons, which compares each button with it.
    _highlighted = ButtonOf(clan);
    _bannerUi->SetClan(settings);
    UpdateClanButtons();
    _clanLeaderImage->SetSprite(settings.LeaderAvatar);
    _generalClanSkin->SetClan(settings);
    _sfx->PlayClanEffect(clan);
    // The resource's name is localized first and then inserted into the label's own localized
    // text.
    const std::string resource = _localization->Localize({"clan.resource.name", ToString(clan)});
    _resourceLabel->SetText(_localization->Localize("menu.resource", resource));
    // Raised last, so that listeners find the screen already showing the new clan.
    NotifyClanClicked.Raise(clan);
}

void ClanSelectionUI::CanSubmitChanged(bool canSubmit) {
    _selectButtonHolder->SetActive(canSubmit);
    _waitingHolder->SetActive(!canSubmit);
    // When submitting becomes possible again, the held choice is released. When it stops being
    // possible, the highlighted button is taken as the choice, but only if none is held: a
    // repeated call doesn't move it to a clan that the player has browsed to since.
    if (canSubmit) {
        if (_submitted) _submitted->CancelSelection();
        _submitted = nullptr;
    } else if (!_submitted) {
        // Used unchecked below, so a clan has to be highlighted by now.
        _submitted = _highlighted;
        _waitingSkin->SetClan((*_clanVisuals)[_submitted->Clan()]);
        _submitted->SetSelected(_selectedButtonSize);
    }
    UpdateClanButtons();
}

void ClanSelectionUI::OnClanSelectionReceived(ClanType clan, bool isAvailable) {
    // The button must know its availability first, as the update reads it back.
    ButtonOf(clan).SetAvailable(isAvailable);
    UpdateClanButtons();
}

// Changes the text alone; whether it can be seen is up to CanSubmitChanged.
void ClanSelectionUI::OnQuorumUpdateReceived(int missingPlayersCount) {
    _waitingText->SetText(_localization->Localize("menu.playersChoosingClan", missingPlayersCount));
}

void ClanSelectionUI::UpdateClanButtons() {
    for (const auto& button : _buttons) {
        // A clan that isn't available can still be browsed, but its button gets no highlight.
        button->SetHighlight(button == _highlighted && button->IsAvailable(),
                             (*_clanVisuals)[button->Clan()]);
    }
    // Browsing on after a submission doesn't enable the button again, even over an available clan.
    _selectButton->SetInteractable(_highlighted && _highlighted->IsAvailable() && !_submitted);
}

// Throws instead of returning null, so callers use the result directly. If two buttons stand for
// one clan, the first is taken.
ClanSelectorButtonUI& ClanSelectionUI::ButtonOf(ClanType clan) const {
    for (const auto& button : _buttons) {
        if (button->Clan() == clan) return *button;
    }
    throw std::out_of_range(fmt::format("No button stands for the clan {}", ToString(clan)));
}

} // namespace Vornhal::ClanSelection
