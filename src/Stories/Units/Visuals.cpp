// Units that change the light, the camera, particles and props, on every device.

#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/ViewUtilities/CameraShake.h"
#include "Island/Props/PropPools.h"
#include "Island/Props/VillagerPropAnimator.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

/// It may outlast the story, and goes on while the game is paused.
Routine ChangeLight(Light& light, float intensity, Color color, float seconds) {
    // Zero passes this check: the loop below is then skipped, so nothing is divided by it, and the
    // light gets its target at once.
    if (seconds < 0) throw std::invalid_argument("TransitionTime should be greater than zero");
    // Both start values are read once, so that each frame blends between the same two ends. With 2
    // seconds to go from 1 to 3, the intensity is 1.5 after half a second.
    const float startIntensity = light.Intensity();
    const Color startColor = light.GetColor();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        light.SetIntensity(Math::Lerp(startIntensity, intensity, elapsed / seconds));
        light.SetColor(Color::Lerp(startColor, color, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop leaves off while its share is still below 1, so the exact target is set here.
    light.SetIntensity(intensity);
    light.SetColor(color);
}

struct ChangeLightColorAndIntensity final : Action {
    Input<float> Intensity{this, "Intensity", 0};
    Input<Color> Tint{this, "Color", Color::WHITE};
    Input<float> TransitionTime{this, "TransitionTime", 0};
    Service<Light> Sun{this};
    Service<CoroutineDispatcher> Dispatcher{this};

    void Act() override {
        // The inputs are read now and handed over as values, but the light goes in by reference
        // and has to outlive the transition.
        Dispatcher->Run(ChangeLight(*Sun, Intensity(), Tint(), TransitionTime()));
    }
};

/// It may outlast the story. The camera outlasts the game, so it is stilled however this ends.
Routine Shake(Ref<CameraShake> camera, CameraShake::ShakingParameters parameters, float seconds,
              GamePause& pause) {
    // Its destructor runs when the routine's frame goes, be it at the end, after an exception or
    // when a waiting routine is destroyed. It refers to the routine's own copy of `camera`, which
    // lives as long as the frame.
    struct Stiller {
        ~Stiller() {
            if (Shaken) Shaken->StopShaking();
        }
        const Ref<CameraShake>& Shaken;
    } const stiller{camera};

    camera->StartShaking(parameters);
    WaitForSecondsPausable shaking(seconds, pause);
    co_await shaking;
}

struct SetCameraShakeIntensity final : Action {
    Input<float> Intensity{this, "Intensity", 0};
    Input<Vector3> MaxTranslation{this, "MaxTranslationalShake", Vector3(1)};
    Input<Vector3> MaxRotation{this, "MaxRotationalShake", Vector3(5)};
    Input<float> Frequency{this, "Frequency", 13};
    Input<float> Duration{this, "Duration", 0};
    Service<CameraShake> Shaker{this};
    Service<CoroutineDispatcher> Dispatcher{this};
    Service<GamePause> Pause{this};

    void Act() override {
        // The braces fill the parameters by position: the intensity comes last here, though it is
        // the first input.
        Dispatcher->Run(Shake(*Shaker, {MaxTranslation(), MaxRotation(), Frequency(), Intensity()},
                              Duration(), *Pause));
    }
};

struct FadeOutParticles final : Unit {
    Input<Ref<ParticleSystem>> Particles{this, "Particles"};
    Input<float> FadeOutTime{this, "FadeOutTime", 1};

    Routine Run() override {
        const Ref<ParticleSystem> particles = Particles();
        const float seconds = FadeOutTime();
        // A copy of the keys, so that each frame scales the original values and not those already
        // scaled. A key of 0.8 goes to 0.4 at half time and to 0.2 at three quarters.
        auto start = particles->ColorOverLifetime().AlphaKeys;
        // Without a key, `fadeTo` would have nothing to scale.
        if (start.empty()) start.push_back({0, 1});
        const auto fadeTo = [&](float share) {
            for (auto& key : particles->ColorOverLifetime().AlphaKeys = start) key.Value *= share;
        };
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
            fadeTo(1 - elapsed / seconds);
            co_await NextFrame();
        }
        // The loop ends with a share still above zero, and doesn't run at all when the time is
        // zero, so the last step to full transparency is taken here. The zeroed keys stay in the
        // system.
        fadeTo(0);
    }
};

/// The prop goes with the story's scene.
struct SpawnProp final : Action {
    Input<Props::PermanentProp> Kind{this, "PropType", Props::PermanentProp::None};
    Input<Place> At{this, "Transform"};
    Service<Props::IPropPool> Stock{this};

    void Act() override {
        SceneObject* prop = Stock->GetProp(Kind());
        if (!prop) return;
        const Place place = At();
        prop->SetPosition(place->Position());
        prop->SetRotation(place->Rotation());
        prop->SetLocalScale(place->LocalScale());
    }
};

struct ToggleProp final : Action {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<Props::VillagerProp> Kind{this, "PropType", Props::VillagerProp::Contraption};
    Input<bool> Enable{this, "Enable", false};
    Service<const VillagersViewStorage> Views{this};

    void Act() override {
        for (const auto& view : ViewsOf(Ids(), *Views))
            view->PropAnimator().SetPropEnabled(Kind(), Enable());
    }
};

} // namespace

// The units are in an unnamed namespace, so this is how other code gets at them: a new unit needs
// a line here.
void AddVisuals(UnitRegistry& units) {
    constexpr auto CATEGORY = "Visuals";
    units.Add<ChangeLightColorAndIntensity>(CATEGORY, "Change Light Color and Intensity");
    units.Add<SetCameraShakeIntensity>(CATEGORY, "Shake camera");
    units.Add<SpawnProp>(CATEGORY, "Spawn Prop");
    units.Add<ToggleProp>(CATEGORY, "Toggle Prop");
    units.Add<FadeOutParticles>(CATEGORY, "Fade out Particles");
}

} // namespace Vornhal::SkripUnits
