/*
 * Chooses a state by flags and trigger, runs the clock of its clip and hands the result to the
 * rig. Changes to flags and triggers only mark that a choice is due; the next Advance makes it, so
 * several changes in one frame lead to one choice. Entering a state restarts the clock and blends
 * from the pose then shown.
 */
#include "Engine/Animation/Animator.h"

namespace Vornhal {

void AnimatorController::State::Describe(Type<State>& type) {
    type.Required("clip", &State::Clip)
        .Field("when", &State::When)
        .Field("unless", &State::Unless)
        .Field("trigger", &State::Trigger)
        .Field("speed", &State::Speed)
        .Field("blend", &State::Blend);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("blend", &AnimatorController::Blend).Required("states", &AnimatorController::States);
}

void Animator::Describe(Type<Animator>& type) {
    type.Base<Animated>()
        .Required("controller", &Animator::_controller)
        .Field("flags", &Animator::_flags)
        .Method("SetFlag", &Animator::SetFlag)
        .Method("ClearFlag", &Animator::ClearFlag)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetBool(std::string_view flag, bool isOn) {
    // Keeps each flag from being listed twice by SetBool and avoids a needless choice.
    if (GetBool(flag) == isOn) return;
    if (isOn) {
        _flags.emplace_back(flag);
    } else {
        std::erase(_flags, flag);
    }
    _mustChoose = true;
}

void Animator::SetTrigger(const std::string& trigger) {
    _trigger = trigger;
    // The new mark lets a repeated trigger restart a state that is already playing.
    _mustChoose = _isTriggerNew = true;
}

void Animator::Reset() {
    _flags.clear();
    _trigger.clear();
    _state = nullptr;
    _mustChoose = true;
    _blendSeconds = 0;
    SetSpeed(1);
    GetRig().Pose(nullptr, 0);
}

void Animator::Advance(float seconds) {
    // Cleared before choosing, because the end of the clip may set it again below for the next
    // frame.
    if (std::exchange(_mustChoose, false)) {
        const State* state = ChooseState();
        const bool isTriggered = state && !state->Trigger.empty();
        if (state != _state || (isTriggered && _isTriggerNew)) Enter(state);
        // A trigger that the chosen state does not use is dropped, so it cannot fire late.
        if (!isTriggered) _trigger.clear();
        _isTriggerNew = false;
    }

    const AnimationClip* clip = CurrentClip();
    if (clip) _time += seconds * _state->Speed;
    if (clip && _time >= clip->Length) {
        // At 2.3 seconds a looping clip of 2 seconds goes on at 0.3, while one that does not loop
        // stays at 2. A clip without length is not wrapped.
        _time = clip->Loops && clip->Length > 0 ? Math::Repeat(_time, clip->Length) : clip->Length;
        // The end of the clip uses up the trigger, even if the clip loops. Only then is a new
        // choice due, and this frame still shows the old state.
        _mustChoose = !std::exchange(_trigger, "").empty();
    }
    _blendElapsed += seconds;
    // Halfway through a blend of 0.2 seconds the weight is 0.5; once the time is up it is 1 and
    // the clip shows alone.
    const bool isBlending = _blendElapsed < _blendSeconds;
    GetRig().Pose(clip, _time, isBlending ? glm::smoothstep(0.f, _blendSeconds, _blendElapsed) : 1);
}

const Animator::State* Animator::ChooseState() const {
    const auto isOn = [this](const std::string& flag) { return GetBool(flag); };
    // The order of the list is the priority: a triggered state placed after a plain one that holds
    // is not reached.
    for (const State& state : _controller->States) {
        if ((state.Trigger.empty() || state.Trigger == _trigger) &&
            std::ranges::all_of(state.When, isOn) && std::ranges::none_of(state.Unless, isOn)) {
            return &state;
        }
    }
    return nullptr;
}

// A null state is entered like any other and blends back to the rest pose.
void Animator::Enter(const State* state) {
    _state = state;
    _time = _blendElapsed = 0;
    _blendSeconds = state && state->Blend ? *state->Blend : _controller->Blend;
    GetRig().BeginBlend();
}

} // namespace Vornhal
