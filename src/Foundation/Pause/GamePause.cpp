/*
 * Fans one pause flag out through a single event, to which the loops and later registrants
 * subscribe alike.
 */
#include "Foundation/Pause/GamePause.h"

namespace Vornhal {

GamePause::GamePause(UpdateLoopManager& update, LateUpdateLoopManager& lateUpdate)
    : _loops{&update, &lateUpdate} {
    for (LoopManager* loop : _loops) AddPausable(*loop).Detach();
}

GamePause::~GamePause() {
    for (LoopManager* loop : _loops) loop->SetPaused(false);
}

Subscription GamePause::AddPausable(IPausable& pausable) {
    return _applied.Subscribe(&pausable, &IPausable::SetPaused);
}

void GamePause::Apply(bool isPaused) {
    // Set before the event is raised, so that a receiver asking IsPaused meanwhile gets the new
    // answer.
    _isPaused = isPaused;
    _applied.Raise(isPaused);
}

} // namespace Vornhal
