/*
 * Ties sound to a runtime: mixers are loaded when first asked for and then advanced in each
 * Animation phase, and voices come from the runtime's audio output. Without an output, a voice
 * that only counts time stands in, so looping and ending still work for the caller.
 */
#include "Engine/Sound/AudioSystem.h"

namespace Vornhal {
namespace {

/// Plays a clip by the frame clock, for nobody.
class SilentVoice final : public IVoice {
public:
    SilentVoice(float length, float startTime, bool loops)
        : _length(length), _time(startTime), _loops(loops) {}

    bool Update(const Mix& mix) override {
        // Pitch scales time as it would for a heard sound: at pitch 2, a 3-second clip is over
        // after 1.5 seconds.
        _time += Time::Delta() * mix.Pitch;
        if (_loops && _time >= _length) _time = Math::Repeat(_time, _length);
        return _loops || _time < _length;
    }

    float Position() const override { return _time; }

private:
    float _length;
    float _time;
    bool _loops;
};

} // namespace

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime) {
    _frames = runtime.On(FramePhase::Animation, [this] {
        for (auto& [_, mixer] : _mixers) mixer.Advance(_runtime.Delta());
    });
}

AudioMixer& AudioSystem::Mixer(const std::string& name, const DataNode& usedAt) {
    if (!_mixers.contains(name)) {
        // The right side runs first, so a load that throws leaves no empty mixer behind. The map
        // never moves its elements, so references given out earlier stay valid as others are
        // added.
        _mixers[name] = *_runtime.Use<Assets>().Load<AudioMixer>("settings/mixers/" + name, usedAt);
    }
    return _mixers[name];
}

std::unique_ptr<IVoice> AudioSystem::Open(const AudioClip& clip, float startTime, bool loops) {
    if (auto* output = _runtime.Find<IAudioOutput>()) return output->Open(clip, startTime, loops);
    return std::make_unique<SilentVoice>(clip.Length(), startTime, loops);
}

} // namespace Vornhal
