/*
 * Moves a time along one clip, poses the rig at that time and makes the clip's calls as it reaches
 * them. `Prepare` turns each call of the clip into an entry of `_calls` in the same order, so the
 * one index `_nextCall` serves both lists and marks the first call still to be made.
 */
#include "Engine/Animation/SequencePlayer.h"

namespace Vornhal {

void SequencePlayer::Describe(Type<SequencePlayer>& type) {
    type.Base<Animated>()
        .Required("clip", &SequencePlayer::_clip)
        .Field("autoPlay", &SequencePlayer::_playsWhenActivated)
        .Check(&SequencePlayer::Prepare)
        .Method("Play", &SequencePlayer::Play)
        .Method("Stop", &SequencePlayer::Stop);
}

void SequencePlayer::Play() {
    SetTime(0);
    _isPlaying = true;
}

void SequencePlayer::Stop() {
    SetTime(0);
    _isPlaying = false;
}

void SequencePlayer::SetTime(float time) {
    _time = std::clamp(time, 0.f, Duration());
    const auto& calls = _clip->Calls;
    // The search needs calls sorted by time. A call exactly at the new time is still to come: with
    // calls at 0, 1 and 2, seeking to 1 gives index 1.
    _nextCall =
        std::ranges::lower_bound(calls, _time, {}, &AnimationClip::Call::Time) - calls.begin();
    GetRig().Pose(_clip.get(), _time);
}

void SequencePlayer::Prepare(const DataNode& fields) {
    if (!_clip) fields.Fail("a sequence needs a clip");
    for (const AnimationClip::Call& call : _clip->Calls) {
        _calls.push_back(Read<MethodCall>(call.Method, {Use<Assets>(), &Owner()}));
    }
}

void SequencePlayer::OnEnable() {
    Animated::OnEnable();
    if (!_playsWhenActivated) return;
    // The first pose waits for the animation phase, when the objects below have woken too.
    _time = 0;
    _nextCall = 0;
    _isPlaying = true;
}

void SequencePlayer::Advance(float seconds) {
    if (!_isPlaying) return;
    _time += seconds;
    // In a 2 second clip at 1.9, a step of 0.3 makes the calls up to 2, wraps to 0.2 and then
    // makes those up to 0.2. `Repeat` divides by the length, hence the test for zero.
    if (_clip->Loops && _time >= Duration() && Duration() > 0) {
        MakeCallsUpTo(Duration());
        _time = Math::Repeat(_time, Duration());
        _nextCall = 0;
    }
    const bool hasEnded = _time >= Duration();
    if (hasEnded) {
        _time = Duration();
        _isPlaying = false;
    }
    GetRig().Pose(_clip.get(), _time);
    MakeCallsUpTo(_time);
    // Raised last, when the player has already stopped, so a handler that calls `Play` is not
    // overruled.
    if (hasEnded) Finished.Raise();
}

void SequencePlayer::MakeCallsUpTo(float time) {
    while (_nextCall < _calls.size() && _clip->Calls[_nextCall].Time <= time) _calls[_nextCall++]();
}

} // namespace Vornhal
