/*
 * Ties each camera setting to its key in the data, with none of them declared as optional.
 */
#include "Island/Camera/CameraSettings.h"

namespace Vornhal::Cameras {

void CameraSettings::Describe(Type<CameraSettings>& type) {
    // MinZoom and MaxZoom are heights of the pivot, not factors. CameraControl uses MinZoom at
    // zoom 0 and MaxZoom at zoom 1, so with 30 and 10 a zoom of 0.5 puts the pivot at height 20.
    type.Required("maxZoom", &CameraSettings::MaxZoom)
        .Required("minZoom", &CameraSettings::MinZoom)
        .Required("zoomSensitivity", &CameraSettings::ZoomSensitivity)
        .Required("zoomThreshold", &CameraSettings::ZoomThreshold)
        .Required("panMaxSensitivity", &CameraSettings::PanMaxSensitivity)
        .Required("panMinSensitivity", &CameraSettings::PanMinSensitivity)
        .Required("panPerimeter", &CameraSettings::PanPerimeter)
        .Required("panPixelsThreshold", &CameraSettings::PanPixelsThreshold)
        .Required("dragAndDropPanSensitivity", &CameraSettings::DragAndDropPanSensitivity)
        .Required("edgeDistance", &CameraSettings::EdgeDistance)
        .Required("rotationThreshold", &CameraSettings::RotationThreshold)
        .Required("doubleTapMaxTime", &CameraSettings::DoubleTapMaxTime)
        .Required("resetAnimationCurve", &CameraSettings::ResetAnimationCurve)
        .Required("resetAnimationLength", &CameraSettings::ResetAnimationLength);
}

} // namespace Vornhal::Cameras
