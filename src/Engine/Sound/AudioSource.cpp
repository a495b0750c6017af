/*
 * Holds one main voice and a list of one-shot voices, and feeds them all the same mix once a
 * frame. Starting a sound only opens its voice; the next LateUpdate gives it its first Update,
 * which makes it heard. A voice that reports its end is destroyed there, and IsPlaying follows
 * from which voices are left. FindOutput has to run before the mixer's gain counts; until then the
 * group's gain is taken as 1.
 */
#include "Engine/Sound/AudioSource.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Sound/AudioSystem.h"

namespace Vornhal {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::Clip)
        .Field("loop", &AudioSource::Loops)
        .Field("volume", &AudioSource::Volume)
        .Field("pitch", &AudioSource::Pitch)
        .Field("output", &AudioSource::_output)
        .Field("autoPlay", &AudioSource::_playsWhenActivated)
        .Field("range", &AudioSource::_range)
        .Check(&AudioSource::FindOutput)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOneShot)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (clip && IsActiveAndEnabled()) _oneShots.push_back(Use<AudioSystem>().Open(clip, 0, false));
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
}

void AudioSource::SetPlayPosition(float seconds) {
    // A voice cannot be moved, so seeking opens a new one at the wrapped time: 7 seconds into a
    // 5-second clip becomes 2.
    if (_main) PlayFrom(Math::Repeat(seconds, Clip.Length()));
}

void AudioSource::FindOutput(const DataNode& fields) {
    // "sound/World" gives the mixer "sound" and the group "World". Without a slash both take the
    // whole text, since npos + 1 wraps to 0.
    const auto slash = _output.find('/');
    _mixer = &Use<AudioSystem>().Mixer(_output.substr(0, slash), fields);
    _group = _output.substr(slash + 1);
    if (!_mixer->HasGroup(_group)) fields.Fail(fmt::format("there is no output '{}'", _output));
}

void AudioSource::OnEnable() {
    if (_playsWhenActivated) Play();
}

void AudioSource::LateUpdate() {
    if (!IsPlaying()) return;
    const IVoice::Mix mix = CurrentMix();
    if (_main && !_main->Update(mix)) _main.reset();
    std::erase_if(_oneShots, [&](const auto& voice) { return !voice->Update(mix); });
}

void AudioSource::PlayFrom(float seconds) {
    // Replaces the running voice. Without a clip, or while disabled, that leaves none, so the old
    // sound stops.
    _main = Clip && IsActiveAndEnabled() ? Use<AudioSystem>().Open(Clip, seconds, Loops) : nullptr;
}

IVoice::Mix AudioSource::CurrentMix() const {
    IVoice::Mix mix{Volume * (_mixer ? _mixer->Gain(_group) : 1), Pitch, 0};
    if (const Camera* listener = _range ? Camera::Current() : nullptr) {
        const Vector3 offset = listener->Owner().InverseTransformPoint(Owner().Position());
        // The bounds are swapped so that near is 1 and far is 0. With a range of 2 to 10, a
        // distance of 6 gives 0.5, and squaring it leaves a quarter of the gain.
        const float nearness = Math::InverseLerp(_range->y, _range->x, glm::length(offset));
        mix.Gain *= nearness * nearness;
        // Rounding can push a unit vector's x just past 1, and a voice that takes the root of 1 -
        // Pan² would then get NaN.
        mix.Pan = std::clamp(Math::Normalized(offset).x, -1.f, 1.f);
    }
    return mix;
}

} // namespace Vornhal
