/*
 * Passes a character's navigation events on to its animator: the status switches the walk flag,
 * and the speed modifier sets the playback speed. The animator may be absent, and events that
 * arrive meanwhile are dropped; setting one later does not replay them.
 */
#include "Island/Navigation/AnimationPlayers.h"

namespace Vornhal::Characters {

void NavigationAnimationPlayer::Describe(Type<NavigationAnimationPlayer>& type) {
    type.Field("animator", &NavigationAnimationPlayer::_animator);
}

void NavigationAnimationPlayer::SetPaused(bool isPaused) {
    if (_animator) _animator->SetEnabled(!isPaused);
}

// The pause is nothing but the animator's disabled state, so it is lifted here as well.
void NavigationAnimationPlayer::Reset() {
    SetPaused(false);
    if (_animator) _animator->Reset();
}

void NavigationAnimationPlayer::SetFlag(VillagerAnimationType flag, bool isOn) {
    if (_animator) _animator->SetBool(EnumName(flag), isOn);
}

void NavigationAnimationPlayer::Awake() {
    const auto& navigation = Owner().RequireComponent<NavMeshNavigation>();
    _subscriptions += navigation.NavigationStatusChange.Subscribe([this](NavigationStatus status) {
        SetFlag(VillagerAnimationType::Walk, status == NavigationStatus::Walking);
    });
    _subscriptions += navigation.SpeedModifierChanged.Subscribe([this](float modifier) {
        if (_animator) _animator->SetSpeed(modifier);
    });
}

} // namespace Vornhal::Characters
