/*
 * Readies a pooled animal for use as one species and clears it again afterwards.
 */
#include "Island/Animals/AnimalView.h"

namespace Vornhal::Animals {

void AnimalView::Describe(Type<AnimalView>& type) {
    type.Required("bodies", &AnimalView::_bodyMapping).Inject(&AnimalView::Inject);
}

void AnimalView::Inject(GamePause& pause) {
    _pause = &pause;
    _navigation = &Owner().RequireComponent<Characters::NavMeshNavigation>();
    _animationPlayer = &Owner().RequireComponent<Characters::NavigationAnimationPlayer>();
}

void AnimalView::Initialise(AnimalSpecies species) {
    // Comes first, since `Body()` looks the body up by this species.
    _species = species;
    for (const auto& [each, body] : _bodyMapping) body->Owner().SetActive(each == species);
    _animationPlayer->SetAnimator(Body().Owner().RequireComponent<Animator>());
    Owner().SetLocalScale(Vector3(1));
    _pausing = _pause->AddPausable(*_navigation);
}

void AnimalView::Reset() {
    _pausing.Dispose();
    _navigation->Reset();
    _animationPlayer->Reset();
    // Only the body of the current species is restored, so this must run before `_species`
    // changes.
    Body().ResetMaterial(COAT_SLOT);
}

} // namespace Vornhal::Animals
