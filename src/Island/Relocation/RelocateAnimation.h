#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Pool.h"
#include "Island/Places/ClanSpawnPoints.h"

namespace Vornhal::Abilities {

/// The arc that shows a villager's move from one clan to another, with a minus over the first and
/// a plus over the second.
class RelocateAnimation final : public Component {
public:
    static void Describe(Type<RelocateAnimation>& type);

    void PlayAnimation(ClanType from, ClanType to, std::function<void()> onFinished);

private:
    void Inject(const ClanSpawnPoints& spawnPoints) { _spawnPoints = &spawnPoints; }
    void LayArc(Vector3 from, Vector3 to);
    void Paint(ClanType from, ClanType to);
    Routine Play(Vector3 from, Vector3 to, std::function<void()> onFinished);
    Routine Sweep(void (LineRenderer::*setShare)(float));

    Ref<LineRenderer> _line;
    Ref<LineRenderer> _arrow;
    Ref<Animator> _plusIcon;
    Ref<Animator> _minusIcon;
    Asset<ClanVisualSettingsRepository> _visuals;
    AnimationCurve _yPosCurve;
    float _maxYPos = 0;
    /// The distance between the arc's points.
    float _sampleFrequency = 1;
    AnimationCurve _visibilityCurve;
    float _appearTime = 0;
    float _stayTime = 0;
    Vector3 _spawnPointOffset{0, 5, 0};
    float _tilingReferenceDistance = 30;
    int _defaultTiling = 12;

    const ClanSpawnPoints* _spawnPoints = nullptr;
};

/// Plays any number of arcs at once.
class RelocateAnimationPool final : public Pool<RelocateAnimation> {
public:
    RelocateAnimationPool(Scene& scene, Prefab prefab) : Pool(scene, std::move(prefab), 4) {}

    void PlayRelocateAnimation(ClanType from, ClanType to) {
        RelocateAnimation& animation = Spawn();
        animation.PlayAnimation(from, to, [this, &animation] { Despawn(animation); });
    }
};

} // namespace Vornhal::Abilities
