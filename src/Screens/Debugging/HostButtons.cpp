/*
 * Lets a debugging button drive one of the host's controllers, for votes or for island events.
 * Injection hands over the controller, Start uses it to decide whether the button stays visible,
 * and each press tests the pointer again.
 */
#include "Screens/Debugging/HostButtons.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Votes/HostVotesController.h"
#include "Screens/Votes/VotesView.h"

namespace Vornhal::Votes {

void VotesTester::Describe(Type<VotesTester>& type) {
    type.Method("StartVote", &VotesTester::StartVote).Inject(&VotesTester::Init);
}

void VotesTester::StartVote() {
    // The count follows the number of panels on the votes screen, not a fixed number.
    if (_controller) _controller->DebugSetCurrentVotes(static_cast<int>(_screen->PanelCount()));
}

void VotesTester::Start() {
    Owner().SetActive(_controller != nullptr);
}

} // namespace Vornhal::Votes

namespace Vornhal::IslandEvents {

void IslandEventsDebugger::Describe(Type<IslandEventsDebugger>& type) {
    type.Method("StartEvent", &IslandEventsDebugger::StartEvent)
        .Inject(&IslandEventsDebugger::Init);
}

void IslandEventsDebugger::StartEvent() {
    if (_controller) _controller->StartIslandEvent();
}

void IslandEventsDebugger::Start() {
    Owner().SetActive(_controller != nullptr);
}

} // namespace Vornhal::IslandEvents
