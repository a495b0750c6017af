#pragma once

#include "Engine/Animation/Animated.h"
#include "Engine/Scene/MethodCall.h"

namespace Vornhal {

/// Plays one clip along a time line, and makes the clip's calls as their times pass.
class SequencePlayer final : public Animated {
public:
    static void Describe(Type<SequencePlayer>& type);

    /// From the start.
    void Play();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }
    /// Pauses, and goes back to the start.
    void Stop();

    /// False before the first `Play`, while paused and after the end.
    bool IsPlaying() const { return _isPlaying; }

    float GetTime() const { return _time; }
    float Duration() const { return _clip->Length; }

    /// Shows that moment at once. The calls before it are skipped.
    void SetTime(float time);

    /// Raised when a clip that does not loop reaches its end.
    Event<> Finished;

private:
    void Prepare(const DataNode& fields);
    void OnEnable() override;
    void Advance(float seconds) override;
    void MakeCallsUpTo(float time);

    Asset<AnimationClip> _clip;
    bool _playsWhenActivated = true;
    std::vector<MethodCall> _calls;
    std::size_t _nextCall = 0;
    float _time = 0;
    bool _isPlaying = false;
};

} // namespace Vornhal
