#pragma once

#include "Audio/Effects/SfxManager.h"
#include "Rules/ClanSelection/ClanSelectionController.h"
#include "Screens/Base/ClanSkin.h"
#include "Screens/Base/UiView.h"
#include "Screens/ClanSelection/ClanBanners.h"
#include "Screens/ClanSelection/ClanSelectorButtonUI.h"

namespace Vornhal::ClanSelection {

/// Lets the player browse the clans and ask for one, and then says how many are still choosing.
class ClanSelectionUI final : public UI::UiView {
public:
    static void Describe(Type<ClanSelectionUI>& type);

    /// A clan has become the highlighted one.
    Event<ClanType> NotifyClanClicked;

private:
    void Init(const ClanVisualSettingsRepository& clanVisuals,
              const LocalizationManager& localization, const Network::IConnection& connection,
              Audio::SfxManager& sfx, ClanSelectionController& controller);
    void Start() override;

    void OnClanClicked(ClanType clan);
    void OnSubmit() { _selectClanCommand->Execute(_highlighted->Clan()); }
    void CanSubmitChanged(bool canSubmit);
    void OnClanSelectionReceived(ClanType clan, bool isAvailable);
    void OnQuorumUpdateReceived(int missingPlayersCount);
    void UpdateClanButtons();
    ClanSelectorButtonUI& ButtonOf(ClanType clan) const;

    Vector2 _selectedButtonSize{};
    std::vector<Ref<ClanSelectorButtonUI>> _buttons;
    Ref<SceneObject> _selectButtonHolder;
    Ref<Button> _selectButton;
    Ref<Text> _resourceLabel;
    Ref<ClanSelectionBannerUI> _bannerUi;
    Ref<Image> _clanLeaderImage;
    Ref<UI::ClanSkin> _generalClanSkin;
    Ref<UI::ClanSkin> _waitingSkin;
    Ref<SceneObject> _waitingHolder;
    Ref<Text> _waitingText;
    Ref<SceneObject> _spectatorNote;

    const ClanVisualSettingsRepository* _clanVisuals = nullptr;
    const LocalizationManager* _localization = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    Ref<Command<ClanType>> _selectClanCommand;
    NetworkId _playerId = 0;
    Ref<ClanSelectorButtonUI> _highlighted;
    /// The player may go on browsing while the host's answer is on its way.
    Ref<ClanSelectorButtonUI> _submitted;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::ClanSelection
