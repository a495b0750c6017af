/*
 * Carries one dragged thing at a time from StartDrag to StopDrag. In between, ProgressDrag moves
 * the indicator to the terrain under the screen point and pans the camera when that point is near
 * an edge.
 */
#include "Island/Dragging/DragAndDropService.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Vornhal::Dragging {
namespace {

/// Within -1..1: nothing inside the margins, and all within half a margin of either edge.
float EdgePull(float position, float screenLength, float margin) {
    const float distance = std::min(position, screenLength - position);
    // On a screen 1000 long with a margin of 100, position 75 gives 0.5, 50 or less gives 1, and
    // 925 gives -0.5.
    const float pull = Math::Clamp01((margin - distance) * 2 / margin);
    return position < screenLength / 2 ? pull : -pull;
}

} // namespace

bool DragAndDropService::StartDrag(IDragAndDroppable& dragged) {
    if (_dragged) return false;
    _dragged = &dragged;
    _indicator = dragged.GetDragIndicator();
    IsDragging.SetValue(true);
    return true;
}

void DragAndDropService::ProgressDrag(Vector2 screenPosition) {
    if (!_indicator) return;
    if (const auto hit = _rays.RayCast(screenPosition, {"Terrain"})) {
        _indicator->SetPosition(hit->Point);
    }
    // Shown only after it has been placed; if the ray misses the terrain, it stays where it was.
    _indicator->SetActive(true);
    PanNearEdges(screenPosition);
}

void DragAndDropService::StopDrag() {
    if (!_dragged) return;
    if (const auto indicator = std::exchange(_indicator, nullptr)) indicator->SetActive(false);
    IsDragging.SetValue(false);
    // The pointer is cleared before the call, so OnDragFinished can already start another drag.
    std::exchange(_dragged, nullptr)->OnDragFinished();
}

void DragAndDropService::PanNearEdges(Vector2 screenPosition) {
    const Vector2 screen = Runtime::Current().ScreenSize.Value();
    // The margin is a share of the width for both axes, which makes the strip equally thick along
    // all four edges.
    const float margin = _camera.Settings().EdgeDistance * screen.x;
    const Vector2 pull(EdgePull(screenPosition.x, screen.x, margin),
                       EdgePull(screenPosition.y, screen.y, margin));
    const Vector2 pan = pull * (Time::Delta() * _camera.Settings().DragAndDropPanSensitivity);
    if (pan != Vector2(0)) _camera.PanCamera(pan.x, pan.y);
}

} // namespace Vornhal::Dragging
