#pragma once

#include "Engine/Ui/Canvas.h"

namespace Vornhal::Menu {

enum class AppPanel { Main, Credits, Options, Glossary };

/// Cross-fades between the main menu's panels. Each is a canvas with an opacity group.
class MainMenuTransitions final : public Component {
public:
    static void Describe(Type<MainMenuTransitions>& type);

    void GoToPanel(AppPanel panel);

private:
    Routine Transition(Ref<Canvas> from, Ref<Canvas> to);

    AppPanel _currentPanel = AppPanel::Main;
    std::map<AppPanel, Ref<Canvas>> _panels;
    float _transitionTime = 0.2f;
};

} // namespace Vornhal::Menu
