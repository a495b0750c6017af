#pragma once

#include "Engine/Reactive/ObservableValue.h"
#include "Foundation/ViewUtilities/RayCastUtils.h"
#include "Island/Camera/CameraControl.h"

namespace Vornhal::Dragging {

/// Something that a finger can pick up.
class IDragAndDroppable {
public:
    virtual ~IDragAndDroppable() = default;

    /// What is shown under the finger. Asked for once, as the drag starts.
    virtual SceneObject& GetDragIndicator() = 0;

    /// The drag is over, for whatever reason.
    virtual void OnDragFinished() = 0;
};

/// Runs one drag at a time: its indicator moves over the terrain, and the camera follows it beyond
/// the edges of the screen.
class DragAndDropService final : public Referable {
public:
    DragAndDropService(const RayCastUtils& rays, Cameras::CameraControl& camera)
        : _rays(rays), _camera(camera) {}

    /// False while another drag runs. The caller stops its drag before it is destroyed.
    bool StartDrag(IDragAndDroppable& dragged);
    void ProgressDrag(Vector2 screenPosition);

    /// Finishes whichever drag is running.
    void StopDrag();

    ObservableValue<bool> IsDragging;

private:
    void PanNearEdges(Vector2 screenPosition);

    const RayCastUtils& _rays;
    Cameras::CameraControl& _camera;
    IDragAndDroppable* _dragged = nullptr;
    Ref<SceneObject> _indicator;
};

} // namespace Vornhal::Dragging
