#pragma once

#include "Engine/Animation/Animated.h"

namespace Vornhal {

/// Which clip plays for which flags: the first state whose conditions hold.
struct AnimatorController {
    static constexpr auto FOLDER = "animators/";

    struct State {
        static void Describe(Type<State>& type);

        Asset<AnimationClip> Clip;
        std::vector<std::string> When;
        std::vector<std::string> Unless;
        /// A state with a trigger holds from that trigger until its clip ends.
        std::string Trigger;
        float Speed = 1;
        /// Seconds to blend into this state, if not the controller's.
        std::optional<float> Blend;
    };

    static void Describe(Type<AnimatorController>& type);

    float Blend = 0.2f;
    std::vector<State> States;
};

/// Plays the clip that its flags and triggers call for, and blends from one to the next.
class Animator final : public Animated {
public:
    static void Describe(Type<Animator>& type);

    bool GetBool(std::string_view flag) const {
        return std::ranges::find(_flags, flag) != _flags.end();
    }
    void SetBool(std::string_view flag, bool isOn);
    void SetTrigger(const std::string& trigger);

    /// Back to no flags, normal speed and the rest pose.
    void Reset();

    /// Null when no state holds.
    const AnimationClip* CurrentClip() const { return _state ? _state->Clip.get() : nullptr; }

private:
    using State = AnimatorController::State;

    void Advance(float seconds) override;
    void SetFlag(const std::string& flag) { SetBool(flag, true); }
    void ClearFlag(const std::string& flag) { SetBool(flag, false); }
    const State* ChooseState() const;
    void Enter(const State* state);

    Asset<AnimatorController> _controller;
    std::vector<std::string> _flags;
    std::string _trigger;
    const State* _state = nullptr;
    float _time = 0;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
    bool _mustChoose = true;
    bool _isTriggerNew = false;
};

} // namespace Vornhal
