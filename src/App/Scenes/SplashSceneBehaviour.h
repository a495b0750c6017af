#pragma once

#include "App/Scenes/ApplicationSceneBehaviour.h"
#include "Engine/Ui/Canvas.h"

namespace Vornhal::App {

/// Fades through its slides, and then goes to the main menu.
class SplashSceneBehaviour final : public ApplicationSceneBehaviour {
public:
    static void Describe(Type<SplashSceneBehaviour>& type);

private:
    void Start() override { StartRoutine(ShowSlides()); }
    Routine ShowSlides();
    Routine Fade(Ref<OpacityGroup> slide, float opacity);

    std::vector<Ref<OpacityGroup>> _slides;
    float _fadeTime = 0;
    float _staticTime = 0;
    bool _fadeLastSlide = false;
};

} // namespace Vornhal::App
