/*
 * Turns touches on one character into tap and drag events. Two recognizers, limited to the owner
 * and registered while the component is enabled, report to OnTap and OnLongPress. A long press
 * opens a drag in the shared service, moves it with later updates and ends it in Drop. _isDragged
 * ties these steps together: it is set when StartDrag succeeds and cleared in OnDragFinished.
 */
#include "Island/Villagers/VillagerInput.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Ui/Ui.h"
#include "Island/Dragging/ClanView.h"

namespace Vornhal::Villagers {

void VillagerInput::Describe(Type<VillagerInput>& type) {
    type.Inject(&VillagerInput::Init);
}

void VillagerInput::Init(Dragging::DragAndDropService& dragging, VillagerDragIndicator& indicator,
                         const RayCastUtils& rays) {
    _dragging = dragging;
    _indicator = indicator;
    _rays = &rays;
    _tapRecognizer.RestrictTo(Owner());
    _longPressRecognizer.RestrictTo(Owner());
    _tapRecognizer.StateUpdated.Subscribe(this, &VillagerInput::OnTap).Detach();
    _longPressRecognizer.StateUpdated.Subscribe(this, &VillagerInput::OnLongPress).Detach();
}

void VillagerInput::OnEnable() {
    Use<Gestures>().Add(_tapRecognizer);
    Use<Gestures>().Add(_longPressRecognizer);
}

void VillagerInput::OnDisable() {
    Use<Gestures>().Remove(_tapRecognizer);
    Use<Gestures>().Remove(_longPressRecognizer);
    // A character disabled in mid-drag must not leave its drag open in the shared service.
    if (_isDragged && _dragging) _dragging->StopDrag();
}

SceneObject& VillagerInput::GetDragIndicator() {
    _indicator->SetClan(Clan, IsMale);
    _indicator->Owner().SetPosition(Owner().Position());
    return _indicator->Owner();
}

void VillagerInput::OnDragFinished() {
    _isDragged = false;
    VillagerDragEnded.Raise();
}

void VillagerInput::OnTap() {
    if (_tapRecognizer.State() != GestureState::Ended) return;
    if (Use<Ui>().IsOverUi(_tapRecognizer.TrackedTouches().front().Position)) return;
    VillagerTapped.Raise();
    _dragging->StopDrag();
}

void VillagerInput::OnLongPress() {
    const GestureState state = _longPressRecognizer.State();
    if (state == GestureState::Possible || state == GestureState::Failed) return;

    const Vector2 position = _longPressRecognizer.TrackedTouches().front().Position;
    if (!CanDrag) {
        _dragging->StopDrag();
        return VillagerDragRejected.Raise();
    }
    // A refused StartDrag leaves _isDragged false, and the rest of the press is ignored. A
    // successful one falls through to ProgressDrag, so the drag gets its position in the same
    // update.
    if (state == GestureState::Began && _dragging->StartDrag(*this)) {
        _isDragged = true;
        VillagerDragStarted.Raise();
    }
    if (!_isDragged) return;
    if (state == GestureState::Ended) return Drop(position);
    _dragging->ProgressDrag(position);
}

void VillagerInput::Drop(Vector2 position) {
    const auto* land =
        GetComponentFromRayCastHit<Dragging::ClanView>(_rays->RayCast(position, {"Clan"}));
    // A drop on the own clan, off any land or on the interface raises no success, but StopDrag
    // still runs. Success is raised first, while the drag is still open.
    if (land && IsPlayable(land->Clan()) && land->Clan() != Clan && !Use<Ui>().IsOverUi(position)) {
        VillagerDragSucceeded.Raise(land->Clan());
    }
    _dragging->StopDrag();
}

} // namespace Vornhal::Villagers
