#pragma once

#include <functional>
#include <vector>

#include "Engine/Input/GestureRecognizer.h"

namespace Vornhal {

class Runtime;
struct RayHit;

/// Feeds one device's fingers to the recognizers that have been added. A finger lands on every
/// collider that the current camera sees under it.
class Gestures {
public:
    explicit Gestures(Runtime& runtime);

    /// A recognizer leaves by itself when it is destroyed, which it must not be from inside its own
    /// `StateUpdated`.
    void Add(GestureRecognizer& recognizer);

    /// The recognizer forgets its fingers, without a word to its listeners.
    void Remove(GestureRecognizer& recognizer);

    /// Says which screen positions are hidden from the world: a finger there lands on no object.
    void SetCover(std::function<bool(Vector2)> isCovered) { _isCovered = std::move(isCovered); }

private:
    friend class GestureRecognizer;

    void Deliver(PointerAction action, std::span<const Touch> touches);
    void Land(std::span<const Touch> touches);
    std::vector<RayHit> HitsUnder(Vector2 position) const;
    std::vector<Ref<GestureRecognizer>> Tracking() const;

    /// Makes its rivals fail, unless one of them is under way already.
    bool Claim(GestureRecognizer& claimant);

    /// Those whose targets were nearest under the last finger come first, and so win a tie.
    std::vector<Ref<GestureRecognizer>> _recognizers;
    std::function<bool(Vector2)> _isCovered;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
