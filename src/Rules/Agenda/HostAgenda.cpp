#include "Rules/Agenda/HostAgenda.h"

namespace Vornhal::Agenda {

/// After the replicator's turn: were one voting closed and the next opened within one patch, the
/// other devices would see no change at all.
constexpr int AFTER_REPLICATION = 1;

void HostAgenda::Add(Item item) {
    _waiting.push_back(std::move(item));
    OpenNext();
}

void HostAgenda::Resolve() {
    const auto freeFloor = [this] {
        _nextFrame.Dispose();
        _isFloorTaken = false;
        OpenNext();
    };
    _nextFrame = _loop.Subscribe(freeFloor, AFTER_REPLICATION, Pausable::Yes);
}

void HostAgenda::OpenNext() {
    while (!_isFloorTaken && !_waiting.empty()) {
        const Item open = std::move(_waiting.front());
        _waiting.pop_front();
        _isFloorTaken = open();
    }
}

} // namespace Vornhal::Agenda
