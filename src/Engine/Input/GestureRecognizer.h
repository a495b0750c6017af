#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Input/Fingers.h"

namespace Vornhal {

class Gestures;
class SceneObject;

enum class GestureState { Possible, Began, Executing, Ended, Failed };

/// Follows some fingers and tells what they mean; `Gestures` feeds it once it is added there.
/// The first recognizer to begin or end with a finger makes the others that follow it fail.
class GestureRecognizer : public Referable {
public:
    virtual ~GestureRecognizer() = default;

    GestureState State() const { return _state; }
    bool IsInProgress() const {
        return _state == GestureState::Began || _state == GestureState::Executing;
    }

    /// In the order in which they landed. A lifted finger is still here while its end is reported.
    std::span<const Touch> TrackedTouches() const { return _touches; }

    /// The centre of the tracked fingers, and its movement between the last two calculations.
    Vector2 Focus() const { return _focus; }
    Vector2 FocusDelta() const { return _focusDelta; }

    /// From now on only fingers that land on a collider of this object, or of one below it, count.
    void RestrictTo(SceneObject& target);

    /// Lets the two follow the same fingers at once.
    void AllowSimultaneousExecution(GestureRecognizer& other);

    Event<> StateUpdated;

protected:
    /// One that does not reset on its end stays `Ended`, and keeps the fingers that are still down.
    enum class ResetOnEnd { No, Yes };

    explicit GestureRecognizer(std::size_t maxTouches, ResetOnEnd resetOnEnd = ResetOnEnd::Yes)
        : _maxTouches(maxTouches), _resetOnEnd(resetOnEnd) {}

    /// `landed` holds all the fingers of this event, also those too many to be tracked.
    virtual void TouchesBegan(std::span<const Touch> landed) = 0;
    virtual void TouchesMoved() {}
    virtual void TouchesEnded() = 0;
    /// Called in each frame in which a finger is tracked.
    virtual void TouchesHeld() {}

    /// Raises `StateUpdated`, also for the same state again. A recognizer that fails drops its
    /// fingers.
    void SetState(GestureState state);

    /// With `reset` the focus counts as not having moved.
    void CalculateFocus(bool reset);

private:
    friend class Gestures;

    void Land(std::span<const Touch> touches);
    void Follow(PointerAction action, std::span<const Touch> touches);
    void Abandon();
    bool Rivals(const GestureRecognizer& other) const;

    const std::size_t _maxTouches;
    const ResetOnEnd _resetOnEnd;
    Gestures* _gestures = nullptr;
    std::optional<Ref<SceneObject>> _target;
    std::vector<Ref<GestureRecognizer>> _companions;
    GestureState _state = GestureState::Possible;
    std::vector<Touch> _touches;
    Vector2 _focus{};
    Vector2 _focusDelta{};
};

} // namespace Vornhal
