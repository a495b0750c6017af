#pragma once

#include "Island/Villagers/VillagerAnimationRepository.h"

namespace Vornhal::Villagers {

/// Runs one animation at a time on its character.
class VillagerAnimator final : public Component {
public:
    static void Describe(Type<VillagerAnimator>& type);

    /// Starts afresh, also for the task that is being shown.
    void PlayTaskAnimation(VillagerTask task);
    void PlaySpecialAnimation(Characters::VillagerAnimationType type);
    void PlayNonVillagerAnimation(BodyType body);
    void PlayAnimation(ICharacterAnimation& animation);

    /// Goes back to the last task's animation, unless that is playing.
    void ResumeTaskAnimation();

    /// Also ends the walk, if there was an animation.
    void CancelCurrentAnimation();

    /// Cancels the animation, and forgets the task.
    void Reset();

private:
    void Construct(const VillagerAnimationRepository& repository);

    const VillagerAnimationRepository* _repository = nullptr;
    VillagerView* _view = nullptr;
    ICharacterAnimation* _currentAnimation = nullptr;
    ICharacterAnimation* _lastTaskAnimation = nullptr;
};

} // namespace Vornhal::Villagers
