/*
 * Batches single touches by action. Landed or lifted fingers wait in _pending until another
 * action, Flush or EndFrame raises them, while _moved keeps the newest position of each moving
 * finger.
 */
#include "Engine/Input/Fingers.h"

namespace Vornhal {

void Fingers::Put(PointerAction action, Touch touch) {
    const auto isSame = [&](const Touch& other) { return other.Id == touch.Id; };
    if (action != _pendingAction) Flush();
    if (action == PointerAction::Move) {
        std::erase_if(_moved, isSame);
        _moved.push_back(touch);
        return;
    }
    // Listeners should get the last movement before the lift, unless this frame's report is
    // already spent.
    if (action != PointerAction::Down) ReportMovement();
    std::erase_if(_moved, isSame);
    _pendingAction = action;
    _pending.push_back(touch);
}

void Fingers::Flush() {
    if (!_pending.empty()) Touched.Raise(_pendingAction, std::exchange(_pending, {}));
}

void Fingers::EndFrame() {
    Flush();
    ReportMovement();
    _hasReportedMovement = false;
}

void Fingers::ReportMovement() {
    if (_moved.empty() || std::exchange(_hasReportedMovement, true)) return;
    Touched.Raise(PointerAction::Move, std::exchange(_moved, {}));
}

} // namespace Vornhal
