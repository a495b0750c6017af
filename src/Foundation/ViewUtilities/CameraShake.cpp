/*
 * Shakes an object by giving it a new noisy local pose each frame until it is stopped. Starting
 * goes through a stop, so the object is back at rest before its pose is recorded and the routine
 * begins.
 */
#include "Foundation/ViewUtilities/CameraShake.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Vornhal {
namespace {

/// Three neighbouring rows of noise, each within -1..1.
Vector3 Noise(float firstRow, float time) {
    const auto row = [&](int offset) { return Math::PerlinNoise(firstRow + offset, time); };
    // Stretches 0..1 to -1..1: 0.75 becomes 0.5.
    return 2.f * Vector3(row(0), row(1), row(2)) - 1.f;
}

} // namespace

void CameraShake::ShakingParameters::Describe(Type<ShakingParameters>& type) {
    type.Field("maximumTranslationShake", &ShakingParameters::MaximumTranslationShake)
        .Field("maximumAngularShake", &ShakingParameters::MaximumAngularShake)
        .Field("frequency", &ShakingParameters::Frequency)
        .Field("trauma", &ShakingParameters::Trauma);
}

void CameraShake::StartShaking(const ShakingParameters& parameters) {
    // Also clears `_isShaking`, without which `ResumeShaking` would return at once.
    StopShaking();
    _parameters = parameters;
    ResumeShaking();
}

void CameraShake::StopShaking() {
    if (!_initialPose) return;
    _routine.Stop();
    Owner().SetLocalPosition(_initialPose->Position);
    Owner().SetLocalRotation(_initialPose->Rotation);
    _isShaking = false;
}

void CameraShake::ResumeShaking() {
    // While a shake runs, recording the pose again would save a shaken one as the pose to return
    // to.
    if (std::exchange(_isShaking, true)) return;
    _initialPose = Pose{Owner().LocalPosition(), Owner().LocalRotation()};
    _routine = StartRoutine(Shake());
}

void CameraShake::Awake() {
    _seed = Random::Value();
}

Routine CameraShake::Shake() {
    const Vector3 angles = Math::EulerAngles(_initialPose->Rotation);
    while (true) {
        // These names refer to `_parameters` itself, not to copies.
        const auto& [translation, turn, frequency, trauma] = _parameters;
        const float time = Time::Now() * frequency;
        Owner().SetLocalPosition(translation * Noise(_seed, time) * trauma);
        // Rows 3 to 5 turn the object and rows 0 to 2 move it, so the two don't run in step.
        Owner().SetLocalRotation(Math::Euler(angles + turn * Noise(_seed + 3, time) * trauma));
        co_await NextFrame();
    }
}

} // namespace Vornhal
