#pragma once

#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Rules/Game/DisconnectHandlers.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Pause {

/// The notice that computer players have taken over. It names every clan whose player has left
/// since it opened.
class AiReplaceView final : public UI::UiView {
public:
    static void Describe(Type<AiReplaceView>& type);

private:
    void Init(const LocalizationManager& localization, Game::ClientDisconnectHandler& handler);
    void OnOpen() override { _disconnectedClans.clear(); }
    void NotifyPlayerDisconnected(ClanType replacedClan);

    Ref<Text> _messageText;
    std::string _localizationTag;
    std::vector<ClanType> _disconnectedClans;
    const LocalizationManager* _localization = nullptr;
    Subscription _disconnections;
};

} // namespace Vornhal::Pause
