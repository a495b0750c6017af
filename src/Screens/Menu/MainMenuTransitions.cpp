/*
 * Cross-fades between menu panels and tells the views inside them. GoToPanel records the new panel
 * at once and starts Transition, which reports the closing, fades both canvases and reports the
 * opening at the end.
 */
#include "Screens/Menu/MainMenuTransitions.h"

#include "Engine/Core/Time.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Menu {
namespace {

OpacityGroup& GroupOf(const Canvas& panel) {
    return panel.Owner().RequireComponent<OpacityGroup>();
}

// Neither panel takes input during the fade, so a tap cannot land on one that is half visible.
void Prepare(Canvas& panel, float opacity) {
    panel.SetEnabled(true);
    GroupOf(panel).SetOpacity(opacity);
    GroupOf(panel).SetInteractable(false);
}

void NotifyViews(const Canvas& panel, void (UI::UiView::*notify)()) {
    for (UI::UiView* view : panel.Owner().GetComponentsInChildren<UI::UiView>()) {
        if (view->Owner().IsActiveInHierarchy()) (view->*notify)();
    }
}

} // namespace

void MainMenuTransitions::Describe(Type<MainMenuTransitions>& type) {
    type.Field("currentPanel", &MainMenuTransitions::_currentPanel)
        .Required("panels", &MainMenuTransitions::_panels)
        .Field("transitionTime", &MainMenuTransitions::_transitionTime)
        .Method("GoToPanel", &MainMenuTransitions::GoToPanel);
}

void MainMenuTransitions::GoToPanel(AppPanel panel) {
    if (panel == _currentPanel) return;
    // For a panel without an entry this throws before anything has changed.
    const Ref<Canvas> target = _panels.at(panel);
    StopAllRoutines();
    // The exchange yields the old panel and stores the new one, so a call during the fade starts
    // from this target.
    StartRoutine(Transition(_panels.at(std::exchange(_currentPanel, panel)), target));
}

Routine MainMenuTransitions::Transition(Ref<Canvas> from, Ref<Canvas> to) {
    NotifyViews(*from, &UI::UiView::NotifyWasClosed);
    Prepare(*from, 1);
    Prepare(*to, 0);
    // With a time of 0.2, the old panel is at 0.75 and the new one at 0.25 after 0.05 seconds. A
    // time of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < _transitionTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        GroupOf(*from).SetOpacity(1 - elapsed / _transitionTime);
        GroupOf(*to).SetOpacity(elapsed / _transitionTime);
    }
    from->SetEnabled(false);
    // The last frame can overshoot, as 0.21 / 0.2 gives 1.05, so the end value is set exactly.
    GroupOf(*to).SetOpacity(1);
    GroupOf(*to).SetInteractable(true);
    NotifyViews(*to, &UI::UiView::NotifyWasOpened);
}

} // namespace Vornhal::Menu
