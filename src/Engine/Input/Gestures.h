#pragma once

#include <functional>
#include <vector>

#include "Engine/Input/GestureRecognizer.h"

namespace Vornhal {

class Runtime;

/// Feeds one device's fingers to the recognizers that have been added.
class Gestures {
public:
    /// Gives the objects that a finger at a screen position lands on, the nearest first.
    using Picker = std::function<std::vector<SceneObject*>(Vector2)>;

    explicit Gestures(Runtime& runtime);

    /// A recognizer leaves by itself when it is destroyed, which it must not be from inside its own
    /// `StateUpdated`.
    void Add(GestureRecognizer& recognizer);

    /// The recognizer forgets its fingers, without a word to its listeners.
    void Remove(GestureRecognizer& recognizer);

    void SetPicker(Picker picker) { _picker = std::move(picker); }

private:
    friend class GestureRecognizer;

    void Deliver(PointerAction action, std::span<const Touch> touches);
    void Land(std::span<const Touch> touches);
    std::vector<Ref<GestureRecognizer>> Tracking() const;

    /// Makes its rivals fail, unless one of them is under way already.
    bool Claim(GestureRecognizer& claimant);

    /// Those whose targets were nearest under the last finger come first, and so win a tie.
    std::vector<Ref<GestureRecognizer>> _recognizers;
    Picker _picker;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
