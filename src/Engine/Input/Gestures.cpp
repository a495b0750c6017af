/*
 * Hands landing fingers to gesture recognizers by what lies under them, and passes later moves and
 * lifts to those that hold a finger. Touched leads to Deliver, which sends Down through Land and
 * HitsUnder, and other actions to Follow; Delivered drives the per-frame hold. Claim settles which
 * of several recognizers on a finger goes on. Callbacks may add, remove or destroy recognizers, so
 * the loops that make them run over copies and check the references again.
 */
#include "Engine/Input/Gestures.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {
namespace {

/// The place of the first hit on `target` or below it.
std::optional<std::size_t> Rank(const SceneObject* target, std::span<const RayHit> hits) {
    for (std::size_t rank = 0; rank < hits.size(); ++rank) {
        // A null target matches no hit, so a recognizer restricted to an object that is gone gets
        // no finger.
        if (target && hits[rank].Target->Owner().IsWithin(*target)) return rank;
    }
    return std::nullopt;
}

/// Colliders on the layer `Touch` are wider than what they stand for, and overlap in a crowd. They
/// yield to whatever is really hit, and among themselves to the one that is missed least.
float Miss(const Ray& ray, const RayHit& hit) {
    const SceneObject& object = hit.Target->Owner();
    if (object.Layer() != "Touch") return 0;
    // With a direction of unit length this is the object's distance from the ray's line: a ray
    // along z through the origin misses an object at (3, 4, 9) by 5.
    return glm::length(glm::cross(ray.Direction, object.Position() - ray.Origin));
}

} // namespace

Gestures::Gestures(Runtime& runtime) {
    const Input& input = runtime.Use<Input>();
    _subscriptions += input.Touched().Subscribe(this, &Gestures::Deliver);
    _subscriptions += input.Delivered.Subscribe([this] {
        for (const auto& recognizer : Tracking()) {
            // A recognizer earlier in this loop may have made this one fail, which empties its
            // fingers.
            if (recognizer && !recognizer->_touches.empty()) recognizer->TouchesHeld();
        }
    });
}

void Gestures::Add(GestureRecognizer& recognizer) {
    if (std::exchange(recognizer._gestures, this)) return;
    std::erase_if(_recognizers, [](const auto& each) { return !each; });
    _recognizers.emplace_back(recognizer);
}

void Gestures::Remove(GestureRecognizer& recognizer) {
    std::erase(_recognizers, &recognizer);
    recognizer._gestures = nullptr;
    recognizer._touches.clear();
    recognizer._state = GestureState::Possible;
}

void Gestures::Deliver(PointerAction action, std::span<const Touch> touches) {
    if (action == PointerAction::Down) return Land(touches);
    for (const auto& recognizer : Tracking()) {
        if (recognizer) recognizer->Follow(action, touches);
    }
}

void Gestures::Land(std::span<const Touch> touches) {
    if (_recognizers.empty()) return;
    struct Landing {
        Ref<GestureRecognizer> Recognizer;
        std::size_t Rank = SIZE_MAX;
        std::vector<Touch> Touches;
    };
    std::vector<Landing> landings;
    for (const auto& recognizer : _recognizers) {
        if (recognizer) landings.push_back({recognizer});
    }

    for (const Touch& touch : touches) {
        const auto hits = HitsUnder(touch.Position);
        for (Landing& landing : landings) {
            const auto& target = landing.Recognizer->_target;
            // Without a target the rank is the number of hits, behind any recognizer that was hit:
            // with three hits those rank 0 to 2 and this one 3. It gets the finger even where
            // nothing is hit.
            if (const auto rank = target ? Rank(target->Get(), hits) : hits.size()) {
                landing.Rank = std::min(landing.Rank, *rank);
                landing.Touches.push_back(touch);
            }
        }
    }

    // Recognizers that got no finger keep SIZE_MAX and go last; the stable sort leaves equal ranks
    // in their former order. The list is rebuilt before the first callback, so that Tracking
    // already sees the new order.
    std::ranges::stable_sort(landings, {}, &Landing::Rank);
    _recognizers.clear();
    for (const Landing& landing : landings) _recognizers.push_back(landing.Recognizer);
    for (const auto& [recognizer, rank, landed] : landings) {
        // A null _gestures means that an earlier callback removed this recognizer.
        if (!landed.empty() && recognizer && recognizer->_gestures) recognizer->Land(landed);
    }
}

std::vector<RayHit> Gestures::HitsUnder(Vector2 position) const {
    const Camera* camera = Camera::Current();
    if (!camera || (_isCovered && _isCovered(position))) return {};
    const Ray ray = camera->ScreenPointToRay(position);
    auto hits = Use<Physics>().RayCastAll(ray, camera->FarPlane());
    // Ordinary hits miss by 0, so they keep the order of the ray cast and stand before the wide
    // colliders.
    std::ranges::stable_sort(hits, {}, [&](const RayHit& hit) { return Miss(ray, hit); });
    return hits;
}

std::vector<Ref<GestureRecognizer>> Gestures::Tracking() const {
    std::vector<Ref<GestureRecognizer>> tracking;
    for (const auto& recognizer : _recognizers) {
        if (recognizer && !recognizer->_touches.empty()) tracking.push_back(recognizer);
    }
    return tracking;
}

bool Gestures::Claim(GestureRecognizer& claimant) {
    auto rivals = Tracking();
    std::erase_if(rivals, [&](const auto& other) { return !claimant.Rivals(*other); });
    // Checked for the whole group before one is failed, so a refused claim changes nothing.
    if (std::ranges::any_of(rivals, [](const auto& rival) { return rival->IsInProgress(); })) {
        return false;
    }
    for (const auto& rival : rivals) {
        if (rival) rival->SetState(GestureState::Failed);
    }
    return true;
}

} // namespace Vornhal
