#pragma once

#include <deque>

#include "Foundation/Loop/LoopManager.h"

namespace Vornhal::Agenda {

/// Votings and events ask all players through the one quorum tracker, so they take turns: one that
/// falls due while another is unresolved waits here.
class HostAgenda {
public:
    /// Opens a voting or an event, and says whether there was one to open.
    using Item = std::function<bool()>;

    explicit HostAgenda(UpdateLoopManager& loop) : _loop(loop) {}

    /// Opens the item at once if the floor is free.
    void Add(Item item);

    /// The open item is over.
    void Resolve();

private:
    void OpenNext();

    UpdateLoopManager& _loop;
    std::deque<Item> _waiting;
    bool _isFloorTaken = false;
    Subscription _nextFrame;
};

} // namespace Vornhal::Agenda
