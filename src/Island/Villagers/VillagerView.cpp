/*
 * Shows one villager or story character through its body, animations, emotes and movement. Init
 * looks up the sibling components and wires the input; each use then runs from Initialise to
 * Reset, with property changes arriving in between. Clan changes pass through ShowClan, and
 * _isRelocating holds them back until a teleport is done. OnLivingStatusChanged starts Die or
 * Depart, whose callback tells the caller that the last scene is over.
 */
#include "Island/Villagers/VillagerView.h"

#include "Island/Relocation/RelocateAnimation.h"
#include "Island/Villagers/VillagerEmoteView.h"
#include "Island/Villagers/VillagerInput.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Villagers/VillagerUtility.h"

namespace Vornhal::Villagers {
namespace {

using Characters::VillagerAnimationType;

constexpr float CLAN_CHANGE_EFFECT_SECONDS = 1;

// States without an animation of their own fall back to Walk. OnVillagerStateChanged handles
// Normal and Move before it asks here.
VillagerAnimationType StateAnimation(VillagerState state) {
    switch (state) {
    case VillagerState::Applaud: return VillagerAnimationType::Clap;
    case VillagerState::Dance: return VillagerAnimationType::Dance;
    case VillagerState::Greet: return VillagerAnimationType::Greet;
    case VillagerState::WaveGoodbye: return VillagerAnimationType::Goodbye;
    case VillagerState::Fear: return VillagerAnimationType::RunInFear;
    case VillagerState::Asleep: return VillagerAnimationType::Sleep;
    case VillagerState::Dead: return VillagerAnimationType::Die;
    case VillagerState::Laugh: return VillagerAnimationType::Laugh;
    case VillagerState::Like: return VillagerAnimationType::Like;
    default: return VillagerAnimationType::Walk;
    }
}

} // namespace

void VillagerView::Describe(Type<VillagerView>& type) {
    type.Required("emoteView", &VillagerView::_emoteView)
        .Required("clanChangeEffect", &VillagerView::_clanChangeEffect)
        .Inject(&VillagerView::Init);
}

void VillagerView::Init(ScaleAnimationHelper& scaling,
                        Abilities::RelocateAnimationPool& relocations,
                        Abilities::AbilitiesController& abilities, GamePause& pause) {
    _scaling = &scaling;
    _relocations = &relocations;
    _pause = &pause;
    _bodyDisplay = &Owner().RequireComponent<Characters::CharacterBodyDisplay>();
    _navigation = &Owner().RequireComponent<Characters::NavMeshNavigation>();
    _animationPlayer = &Owner().RequireComponent<Characters::CharacterAnimationPlayer>();
    _animator = &Owner().RequireComponent<VillagerAnimator>();
    _propAnimator = &Owner().RequireComponent<Props::VillagerPropAnimator>();
    _audioRelay = &Owner().RequireComponent<VillagerAudioRelay>();
    _input = &Owner().RequireComponent<VillagerInput>();
    ListenToInput(abilities);
}

// The subscriptions outlast a single use of the pooled view, so the lambdas read _id and the
// commands when the event comes. A view without commands ignores taps and drops.
void VillagerView::ListenToInput(Abilities::AbilitiesController& abilities) {
    const auto motivate = [this] {
        if (MotivateCommand) MotivateCommand->Execute(Abilities::MotivatePayload(_id));
    };
    const auto relocate = [this](ClanType clan) {
        if (RelocateCommand) RelocateCommand->Execute(Abilities::RelocatePayload(_id, clan));
    };
    const auto pickUp = [this] {
        _bodyDisplay->SetVisible(false);
        _audioRelay->WantsToPlayRelocationSound.Raise();
    };
    const auto putDown = [this] { _bodyDisplay->SetVisible(true); };
    const auto reject = [&abilities] { abilities.NotifyAbilityUseRejected(); };

    _input->VillagerTapped.Subscribe(motivate).Detach();
    _input->VillagerDragStarted.Subscribe(pickUp).Detach();
    _input->VillagerDragSucceeded.Subscribe(relocate).Detach();
    _input->VillagerDragEnded.Subscribe(putDown).Detach();
    _input->VillagerDragRejected.Subscribe(reject).Detach();
}

void VillagerView::Initialise(ClanType clan, int id) {
    _id = id;
    // An odd sum of clan and id gives a male: clan value 2 with id 5 makes 7, and 7 % 2 is 1. The
    // unsigned casts keep the remainder at 0 or 1 even for a negative id. This must come before
    // ShowClan, which reads _isMale.
    _input->IsMale = _isMale = (static_cast<unsigned>(clan) + static_cast<unsigned>(id)) % 2 == 1;
    Owner().SetName(fmt::format("Villager {}", id));
    // Depart scales the object down at the end of a use, so the scale has to be restored.
    Owner().SetLocalScale(Vector3(1));
    ShowClan(clan);
    _input->SetEnabled(true);
    _pausing += _pause->AddPausable(*_navigation);
    _pausing += _pause->AddPausable(*_animationPlayer);
}

void VillagerView::Reset() {
    // Stopped first, so that a routine waiting for a timer or a frame cannot resume on a view that
    // is back in the pool.
    StopAllRoutines();
    _pausing.Clear();
    MotivateCommand = RelocateCommand = nullptr;
    _input->SetEnabled(false);
    _input->CanDrag = false;

    _animator->Reset();
    _navigation->Reset();
    _animationPlayer->Reset();
    _propAnimator->DisableAllNonPermanent();
    _emoteView->Reset();
    _bodyDisplay->SetAlternativeSkin(false);
    _clanChangeEffect->SetActive(false);

    // With None here, the next Initialise is not taken for a move between clans. _isRelocating
    // needs clearing too: a Relocate stopped during its wait leaves it true, and SetClan would
    // then ignore later changes.
    _clan = ClanType::None;
    _isRelocating = false;
    _currentTask = VillagerTask::Main;
    _currentMood = VillagerMood::Normal;
    _targetPosition.reset();
}

void VillagerView::SetClan(ClanType clan) {
    // While Relocate waits for its frame, a clan change is ignored; Relocate calls this itself
    // afterwards with its destination.
    if (clan == _clan || _isRelocating) return;
    _propAnimator->DisableAllNonPermanent();
    _animator->CancelCurrentAnimation();
    ShowClan(clan);
    _animator->PlayTaskAnimation(_currentTask);
}

void VillagerView::RelocateTo(ClanType clan) {
    if (IsPlayable(clan)) StartRoutine(Relocate(clan));
}

void VillagerView::SetCurrentTask(VillagerTask task) {
    // A leaving villager has the clan None, so a late task cannot replace its last animation.
    if (_clan == ClanType::None) return;
    _currentTask = task;
    _animator->PlayTaskAnimation(task);
}

void VillagerView::SetMood(VillagerMood mood) {
    _currentMood = mood;
    _emoteView->DisplayMood(mood);
}

void VillagerView::OnVoteInfluenceChanged(int influence) {
    if (influence == 0) return _emoteView->DisplayMood(_currentMood);
    _emoteView->DisplayVoteOutcome(influence);
}

void VillagerView::OnVillagerStateChanged(VillagerState state) {
    _emoteView->DisplayState(state);
    if (state == VillagerState::Normal) return _animator->ResumeTaskAnimation();
    if (state == VillagerState::Move) return _animator->CancelCurrentAnimation();
    _animator->PlaySpecialAnimation(StateAnimation(state));
}

void VillagerView::OnTargetPositionChanged(Vector3 position) {
    if (!VillagerUtility::IsValidPosition(position)) return;
    // Kept for Depart, which sends the villager there again. An invalid position leaves the
    // earlier target in place.
    _targetPosition = position;
    _navigation->GoToPoint(position);
}

void VillagerView::OnRotationChanged(Vector2 lookAt) {
    // The second coordinate becomes z, and the character's own height is used so that it does not
    // tilt. At height 2, (3, 5) gives the point (3, 2, 5).
    const Vector3 point(lookAt.x, Owner().Position().y, lookAt.y);
    if (VillagerUtility::IsValidPosition(point)) Owner().LookAt(point);
}

void VillagerView::OnCanDragChanged(bool canDrag) {
    _input->CanDrag = canDrag;
}

void VillagerView::OnLivingStatusChanged(VillagerLivingStatus status,
                                         std::function<void()> onFinished) {
    // This may cut PlayClanChangeEffect short before it hides the effect, so the effect is hidden
    // by hand next. Disabling the input also stops a running drag.
    StopAllRoutines();
    _clanChangeEffect->SetActive(false);
    _input->SetEnabled(false);
    ShowClan(ClanType::None);
    StartRoutine(status == VillagerLivingStatus::Dead ? Die(std::move(onFinished))
                                                      : Depart(std::move(onFinished)));
}

void VillagerView::ShowClan(ClanType clan) {
    // Must run before _clan is overwritten, since the animation needs both the old and the new
    // clan. It is skipped when either is not playable, as for a first clan or on leaving.
    if (IsPlayable(clan) && IsPlayable(_clan)) {
        _relocations->PlayRelocateAnimation(_clan, clan);
        StartRoutine(PlayClanChangeEffect());
    }
    _input->Clan = _clan = clan;
    _bodyDisplay->SetBody(clan, _isMale);
}

Routine VillagerView::PlayClanChangeEffect() {
    _clanChangeEffect->SetActive(true);
    co_await WaitForSeconds(CLAN_CHANGE_EFFECT_SECONDS);
    _clanChangeEffect->SetActive(false);
}

Routine VillagerView::Relocate(ClanType clan) {
    _isRelocating = true;
    _navigation->TeleportToSpawnPoint(clan);
    co_await NextFrame();
    _isRelocating = false;
    SetClan(clan);
}

Routine VillagerView::Die(std::function<void()> onFinished) {
    _emoteView->DisplayState(VillagerState::Dead);
    _animator->PlaySpecialAnimation(VillagerAnimationType::Die);
    _navigation->Stop();
    // The callback comes 15 seconds later, so whatever it refers to has to stay valid that long.
    co_await WaitForSeconds(VILLAGER_DISAPPEAR_TIME);
    onFinished();
}

Routine VillagerView::Depart(std::function<void()> onFinished) {
    // Its work must not call it back, and a client hears of the destination after the departure.
    _animator->CancelCurrentAnimation();
    if (_targetPosition) _navigation->GoToPoint(*_targetPosition);
    // One frame passes before IsWalking is first asked, which gives a walk begun just above time
    // to start. A target that arrives meanwhile reaches the navigation through
    // OnTargetPositionChanged.
    do {
        co_await NextFrame();
    } while (_navigation->IsWalking());

    // The Ref is tested when the scaling ends, so the callback is skipped if the view is gone by
    // then.
    _scaling->ScaleDown(Owner(), {}, [self = Ref(*this), onFinished] {
        if (self) onFinished();
    });
}

VillagerView* VillagersViewStorage::GetView(int id) const {
    const auto found =
        std::ranges::find(Entities(), id, [](const auto& view) { return view->Id(); });
    return found == Entities().end() ? nullptr : found->Get();
}

} // namespace Vornhal::Villagers
