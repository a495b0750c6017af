#pragma once

#include "Engine/Scene/Component.h"

// Aids for whoever works on a screen. Each goes on a button whose `onClick` names its method, and
// hides that button on every device but the host.

namespace Vornhal::Votes {

class HostVotesController;
namespace View {
class VotesView;
}

/// Opens a voting out of turn.
class VotesTester final : public Component {
public:
    static void Describe(Type<VotesTester>& type);

    void StartVote();

private:
    void Init(HostVotesController* controller, const View::VotesView& screen) {
        _controller = controller;
        _screen = &screen;
    }
    void Start() override;

    HostVotesController* _controller = nullptr;
    const View::VotesView* _screen = nullptr;
};

} // namespace Vornhal::Votes

namespace Vornhal::IslandEvents {

class HostIslandEventsController;

/// Starts the next planned event out of turn.
class IslandEventsDebugger final : public Component {
public:
    static void Describe(Type<IslandEventsDebugger>& type);

    void StartEvent();

private:
    void Init(HostIslandEventsController* controller) { _controller = controller; }
    void Start() override;

    HostIslandEventsController* _controller = nullptr;
};

} // namespace Vornhal::IslandEvents
