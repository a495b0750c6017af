#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Data/Type.h"

namespace Vornhal::Cameras {

/// How the island camera answers to fingers. assets/settings/camera.yaml explains each value.
struct CameraSettings {
    static void Describe(Type<CameraSettings>& type);

    float MaxZoom = 0;
    float MinZoom = 0;
    float ZoomSensitivity = 0;
    float ZoomThreshold = 0;
    float PanMaxSensitivity = 0;
    float PanMinSensitivity = 0;
    /// The least x and z, then the width and the depth.
    Vector4 PanPerimeter{};
    int PanPixelsThreshold = 0;
    int DragAndDropPanSensitivity = 0;
    float EdgeDistance = 0;
    float RotationThreshold = 0;
    float DoubleTapMaxTime = 0;
    AnimationCurve ResetAnimationCurve;
    float ResetAnimationLength = 0;
};

} // namespace Vornhal::Cameras
