/*
 * Looks up an animation, cancels the current one and starts the new routine on this character's
 * view. The last task animation is remembered apart from the current one, so a special animation
 * can interrupt it.
 */
#include "Island/Villagers/VillagerAnimator.h"

#include "Island/Villagers/VillagerView.h"

namespace Vornhal::Villagers {

void VillagerAnimator::Describe(Type<VillagerAnimator>& type) {
    type.Inject(&VillagerAnimator::Construct);
}

void VillagerAnimator::Construct(const VillagerAnimationRepository& repository) {
    _repository = &repository;
    _view = &Owner().RequireComponent<VillagerView>();
}

void VillagerAnimator::PlayTaskAnimation(VillagerTask task) {
    // Keeps the drawn animation, so resuming returns to that very one instead of drawing again.
    _lastTaskAnimation = &_repository->GetTaskAnimation(_view->Clan(), task);
    PlayAnimation(*_lastTaskAnimation);
}

void VillagerAnimator::PlaySpecialAnimation(Characters::VillagerAnimationType type) {
    PlayAnimation(_repository->GetSpecialAnimation(type));
}

void VillagerAnimator::PlayNonVillagerAnimation(BodyType body) {
    PlayAnimation(_repository->GetNonVillagerAnimation(body));
}

void VillagerAnimator::PlayAnimation(ICharacterAnimation& animation) {
    // Must precede StartRoutine, as it stops all routines, the new one included.
    CancelCurrentAnimation();
    _currentAnimation = &animation;
    StartRoutine(animation.PlayAnimation(*_view));
}

void VillagerAnimator::ResumeTaskAnimation() {
    if (_lastTaskAnimation && _currentAnimation != _lastTaskAnimation)
        PlayAnimation(*_lastTaskAnimation);
}

void VillagerAnimator::CancelCurrentAnimation() {
    // With nothing current it returns early and leaves the navigation alone.
    if (!std::exchange(_currentAnimation, nullptr)) return;
    StopAllRoutines();
    // Follows the stopping of the routines, so none of them can set off again.
    _view->Navigation().Stop();
}

void VillagerAnimator::Reset() {
    CancelCurrentAnimation();
    _lastTaskAnimation = nullptr;
}

} // namespace Vornhal::Villagers
