/*
 * Declares a lobby seat with two looks, ready and not connected, whose colours and widgets are
 * registered through Describe.
 */
#pragma once

#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Vornhal::Lobby {

/// One seat of the lobby, numbered by its place among its siblings.
class TapestryController final : public Component {
public:
    static void Describe(Type<TapestryController>& type);

    void SetStatus(bool isReady);

private:
    // Keeps just the address, so the manager must outlive this component.
    void Init(const LocalizationManager& localization) { _localization = &localization; }
    void Start() override;

    Ref<Graphic> _background;
    Ref<SceneObject> _readyCheckmark;
    Ref<Text> _statusText;
    Ref<Text> _playerText;
    Color _disconnectedColor;
    Color _connectedColor;
    // A localization key, not the text that is shown.
    std::string _playerKey;
    const LocalizationManager* _localization = nullptr;
};

} // namespace Vornhal::Lobby
