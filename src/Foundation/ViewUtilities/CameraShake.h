#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// Shakes its object with smooth noise, about its parent's origin.
class CameraShake final : public Component {
public:
    struct ShakingParameters {
        static void Describe(Type<ShakingParameters>& type);

        Vector3 MaximumTranslationShake{};
        /// In degrees.
        Vector3 MaximumAngularShake{};
        float Frequency = 0;
        /// Scales both maxima.
        float Trauma = 0;
    };

    bool IsShaking() const { return _isShaking; }

    void StartShaking(const ShakingParameters& parameters);
    /// Puts the object back as it was when the last shake began.
    void StopShaking();
    /// Shakes as before, from wherever the object is now.
    void ResumeShaking();

private:
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    void Awake() override;
    void OnDestroy() override { StopShaking(); }
    Routine Shake();

    float _seed = 0;
    ShakingParameters _parameters;
    std::optional<Pose> _initialPose;
    RoutineHandle _routine;
    bool _isShaking = false;
};

} // namespace Vornhal
