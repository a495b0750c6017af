#pragma once

#include "Network/Connection/IConnection.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Menu {

/// The options during a game. Only the host plays music, so only the host has a slider for it.
class InGameOptionsMenu final : public UI::UiView {
public:
    static void Describe(Type<InGameOptionsMenu>& type) {
        type.Base<UiView>()
            .Required("musicSliderHolder", &InGameOptionsMenu::_musicSliderHolder)
            .Inject(&InGameOptionsMenu::Init);
    }

private:
    void Init(const Network::IConnection& connection) { _isHost = connection.IsHost(); }
    void OnOpen() override { _musicSliderHolder->SetActive(_isHost); }

    Ref<SceneObject> _musicSliderHolder;
    bool _isHost = false;
};

} // namespace Vornhal::Menu
