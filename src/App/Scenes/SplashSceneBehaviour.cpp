/*
 * Plays the splash as one routine that awaits a fade for each slide in turn and then switches to
 * the main menu. With no slides it switches straight away.
 */
#include "App/Scenes/SplashSceneBehaviour.h"

namespace Vornhal::App {

void SplashSceneBehaviour::Describe(Type<SplashSceneBehaviour>& type) {
    type.Base<ApplicationSceneBehaviour>()
        .Required("slides", &SplashSceneBehaviour::_slides)
        .Field("fadeTime", &SplashSceneBehaviour::_fadeTime)
        .Field("staticTime", &SplashSceneBehaviour::_staticTime)
        .Field("fadeLastSlide", &SplashSceneBehaviour::_fadeLastSlide);
}

Routine SplashSceneBehaviour::ShowSlides() {
    for (const Ref<OpacityGroup>& slide : _slides) {
        co_await Fade(slide, 1);
        co_await WaitForSeconds(_staticTime);
        // The last slide stays visible during the switch unless it is set to fade.
        if (_fadeLastSlide || slide != _slides.back()) co_await Fade(slide, 0);
    }
    GoToMainMenu();
}

Routine SplashSceneBehaviour::Fade(Ref<OpacityGroup> slide, float opacity) {
    while (slide->Opacity() != opacity) {
        // The step is a share of the full range: with a fade time of 2 and frames of 0.5 seconds
        // it is 0.25, so four frames go from 0 to 1. A fade time of 0 takes one step of 1.
        const float step = _fadeTime > 0 ? Time::Delta() / _fadeTime : 1;
        slide->SetOpacity(Math::MoveTowards(slide->Opacity(), opacity, step));
        co_await NextFrame();
    }
}

} // namespace Vornhal::App
