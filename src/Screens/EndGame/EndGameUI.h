#pragma once

#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Network/Session/ApplicationSession.h"
#include "Screens/Base/ClanSkin.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::EndGame {

/// Tells how the last game ended, in the colours of the clan that won it or lost it.
class EndGameUI final : public UI::UiView {
public:
    static void Describe(Type<EndGameUI>& type);

private:
    void Init(const ClanVisualSettingsRepository& clanVisuals,
              const LocalizationManager& localization, const Network::ApplicationSession& session);
    void OnEnable() override;

    Ref<Text> _titleText;
    Ref<Text> _reasonText;
    Ref<Text> _bodyText;
    Ref<Image> _leaderImage;
    /// Each lies over its leader's smile.
    std::map<ClanType, Ref<SceneObject>> _gloomyFaces;
    Ref<UI::ClanSkin> _skin;
    Ref<SceneObject> _loseIndicator;
    Ref<SceneObject> _winIndicator;
    const ClanVisualSettingsRepository* _clanVisuals = nullptr;
    const LocalizationManager* _localization = nullptr;
    const GameScore* _score = nullptr;
};

} // namespace Vornhal::EndGame
