/*
 * Tells whether a target takes input at the moment, and finds a pixel where a press would really
 * arrive by asking the Ui what is topmost there.
 */
#include "Engine/Ui/PointerTarget.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {

bool PointerTarget::AcceptsInput() const {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    const Placement placement = GetBox().GetPlacement();
    return placement.IsVisible() && placement.IsInteractable;
}

std::optional<Vector2> PointerTarget::PressPoint() const {
    if (!AcceptsInput()) return std::nullopt;
    const Rect shown = GetBox().ScreenRect().Intersection(GetBox().GetPlacement().Clip);
    if (shown.IsEmpty()) return std::nullopt;
    // Tries the centre first and then points near the edges, so that a target partly covered by
    // another can still be found.
    for (const float x : {0.5f, 0.05f, 0.95f}) {
        for (const float y : {0.5f, 0.05f, 0.95f}) {
            const Vector2 point = shown.PointAt({x, y});
            if (Use<Ui>().TargetAt(point) == this) return point;
        }
    }
    return std::nullopt;
}

} // namespace Vornhal
