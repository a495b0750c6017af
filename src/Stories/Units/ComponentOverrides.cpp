// Units that drive a component of the story's own scene.

#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Island/Sounds/WorldAudioControllers.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

// Passes its input through unchanged. Nothing is stored, so each read of the output asks the
// source again.
struct GetTransform final : ValueUnit {
    Input<Place> DataSource{this, "DataSource"};
    Output<Place> Result{this, "Transform", [this] { return DataSource(); }};
};

// The delay is read once, on entry; a later change of the input does not affect a wait that is
// running.
struct PausableWait final : Unit {
    Input<float> Delay{this, "Delay", 0};
    Service<GamePause> Pause{this};

    Routine Run() override {
        WaitForSecondsPausable delay(Delay(), *Pause);
        co_await delay;
    }
};

// Does not wait for the end of the animation. A graph that needs to must put a wait after it.
struct PlayAnimation final : Action {
    Input<Ref<SequencePlayer>> Animation{this, "Animation"};

    void Act() override { Animation()->Play(); }
};

struct PlayParticleEffect final : Action {
    Input<Ref<ParticleSystem>> Particles{this, "Particles"};

    void Act() override { Particles()->Play(); }
};

// Only sets the time. Whether the timeline runs from there is left to ToggleTimeline or
// PlayAnimation.
struct SetTimelineTime final : Action {
    Input<Ref<SequencePlayer>> Timeline{this, "TimelineDirector"};
    Input<float> Seconds{this, "Time", 0};

    void Act() override { Timeline()->SetTime(Seconds()); }
};

// Uses Resume and Pause where ToggleAudio uses Play and Stop, so the timeline goes on from where
// it was halted. With IsPlaying unconnected, both units switch off.
struct ToggleTimeline final : Action {
    Input<Ref<SequencePlayer>> Timeline{this, "TimelineDirector"};
    Input<bool> IsPlaying{this, "IsPlaying", false};

    void Act() override { IsPlaying() ? Timeline()->Resume() : Timeline()->Pause(); }
};

struct ToggleAudio final : Action {
    Input<Ref<AudioSource>> Source{this, "AudioSource"};
    Input<bool> IsPlaying{this, "IsPlaying", false};

    void Act() override { IsPlaying() ? Source()->Play() : Source()->Stop(); }
};

struct PlayAudio final : Action {
    Input<Ref<AudioSource>> Source{this, "AudioSource"};
    Input<AudioClip> Sound{this, "Sound"};
    Input<bool> Loop{this, "Loop", false};
    // A pointer, and so optional. Where the controller is missing, Act plays nothing and does not
    // even read its inputs.
    Service<Audio::EventsAudioController*> Controller{this};

    void Act() override {
        if (Controller) Controller->Play(*Source(), Sound(), Loop());
    }
};

} // namespace

void AddComponentOverrides(UnitRegistry& units) {
    constexpr auto CATEGORY = "Component Overrides";
    units.Add<GetTransform>(CATEGORY, "Get Transform");
    units.Add<PlayAnimation>(CATEGORY, "Play Animation");
    units.Add<PlayParticleEffect>(CATEGORY, "Play Particles");
    units.Add<ToggleTimeline>(CATEGORY, "Toggle timeline");
    units.Add<SetTimelineTime>(CATEGORY, "Set timeline time");
    units.Add<ToggleAudio>(CATEGORY, "Toggle audio");
    units.Add<PausableWait>(CATEGORY, "Pausable Wait");
    // The one unit of this file that is listed outside the shared category.
    units.Add<PlayAudio>("Actions", "Play audio");
}

} // namespace Vornhal::SkripUnits
