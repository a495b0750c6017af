#pragma once

#include "Engine/Animation/Animator.h"
#include "Island/Props/PropPools.h"

namespace Vornhal::Props {

/// Things that pop up beside a character.
enum class VillagerProp { BeachBar, Shack, PowerLine, Tree, Contraption, Explosion, GuidingHand };

/// Things that a character holds.
enum class VillagerCarryProp { GloboBox, AlienGift, TelliShield, TelliSword, WeirdContraption };

/// Shows and hides one character's props, and leaves others behind in the world.
class VillagerPropAnimator final : public Component {
public:
    static void Describe(Type<VillagerPropAnimator>& type);

    void SetPropEnabled(VillagerProp prop, bool isEnabled);
    void SetPropEnabled(VillagerCarryProp prop, bool isEnabled);
    void DisableAllNonPermanent();

    /// Puts a prop down a step ahead, where it stays for that long whatever the character does.
    void SpawnPermanentProp(PermanentProp prop, float lifetime);

private:
    void Initialise(PermanentPropsPool& pool, ScaleAnimationHelper& scaling);

    Ref<Animator> _animator;
    std::map<VillagerProp, Ref<SceneObject>> _propObjects;
    std::map<VillagerCarryProp, Ref<SceneObject>> _carryPropObjects;
    float _despawnAnimationTime = 1;
    PermanentPropsPool* _propsPool = nullptr;
    ScaleAnimationHelper* _scaling = nullptr;
};

} // namespace Vornhal::Props
