#pragma once

#include "Engine/Animation/Animator.h"
#include "Island/Navigation/NavMeshNavigation.h"

namespace Vornhal::Characters {

/// The flags of a character's animator, each under its own name.
enum class VillagerAnimationType {
    CarryCrate,
    Build,
    RunBeachBar,
    Fish,
    SignDocuments,
    ApproveStructure,
    AnnounceIdea,
    SmithWeapons,
    TellAStory,
    BuildHedge,
    CutGrass,
    BuildHikingTrail,
    Polish,
    HugATree,
    BuildContraption,
    BuildShack,
    Walk,
    Dance,
    Clap,
    Boat,
    RaiseFlag,
    PreachFromTheBox,
    RunInFear,
    Die,
    Sleep,
    Laugh,
    Greet,
    Goodbye,
    Like,
    TakePictures,
    ArmyIdle,
    ArmyRun,
};

/// Moves a character's legs while it walks, and as fast as it walks.
class NavigationAnimationPlayer : public Component, public IPausable {
public:
    static void Describe(Type<NavigationAnimationPlayer>& type);

    Animator& GetAnimator() const { return *_animator; }
    void SetAnimator(Animator& animator) { _animator = animator; }

    bool IsPaused() const override { return _animator && !_animator->IsEnabled(); }
    void SetPaused(bool isPaused) override;

    /// Back to the rest pose, with no flag set.
    void Reset();

protected:
    void SetFlag(VillagerAnimationType flag, bool isOn);

private:
    void Awake() override;

    Ref<Animator> _animator;
    Subscriptions _subscriptions;
};

/// The player of a person, who can do more than walk.
class CharacterAnimationPlayer final : public NavigationAnimationPlayer {
public:
    void SetAnimationStatus(VillagerAnimationType type, bool isOn) { SetFlag(type, isOn); }
};

} // namespace Vornhal::Characters
