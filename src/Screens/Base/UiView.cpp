/*
 * Opens and closes a screen through fade routines that run on the dispatcher, one at a time. Open
 * and Close stop the current fade, start their own and then call the hook of the derived screen.
 * The dispatcher must have been injected before either is called.
 */
#include "Screens/Base/UiView.h"

#include "Engine/Core/Time.h"

namespace Vornhal::UI {

void UiView::Describe(Type<UiView>& type) {
    type.Field("openTime", &UiView::_openTime)
        .Method("Open", &UiView::Open)
        .Method("Close", &UiView::Close)
        .Method("NotifyWasOpened", &UiView::NotifyWasOpened)
        .Method("NotifyWasClosed", &UiView::NotifyWasClosed)
        .Inject(&UiView::InitUi);
}

void UiView::Open() {
    // A fade out left running would deactivate the reopened screen at its end.
    StopFade();
    _fade = _dispatcher->Run(FadeIn());
    OnOpen();
}

void UiView::Close() {
    StopFade();
    _fade = _dispatcher->Run(FadeOut());
    OnClose();
}

void UiView::StopFade() {
    // Teardown comes here too, even if the screen is destroyed before its injection.
    if (_dispatcher) _dispatcher->Stop(_fade);
}

Routine UiView::FadeIn() {
    if (!Owner().IsActive()) {
        // A file hides a screen with `active: false` alone; it must not flash up at full opacity.
        Group().SetOpacity(0);
        Group().SetInteractable(false);
        Owner().SetActive(true);
    }
    co_await Fade(Group(), 0, 1, _openTime);
    Group().SetInteractable(true);
}

Routine UiView::FadeOut() {
    co_await Fade(Group(), 1, 0, _openTime / 2);
    Group().SetInteractable(false);
    Owner().SetActive(false);
}

Routine UiView::Fade(OpacityGroup& group, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        group.SetOpacity(Math::Lerp(from, to, elapsed / seconds));
    }
    // The last step may overshoot the duration, and a duration of 0 skips the loop; this line sets
    // the exact end value in both cases.
    group.SetOpacity(to);
}

} // namespace Vornhal::UI
