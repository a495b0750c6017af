#pragma once

#include <algorithm>

#include "Engine/Reactive/Event.h"

namespace Vornhal {

/// A registry of the things of one kind, which announces who comes and goes. `Handle` is a `Ref`
/// for a view and a shared pointer for an entity.
template <class Handle>
class EntitiesStorage {
public:
    virtual ~EntitiesStorage() = default;

    /// The live list, in the order of adding: copy it before a walk that adds or removes.
    const std::vector<Handle>& Entities() const { return _entities; }

    void Add(Handle entity) {
        _entities.push_back(entity);
        OnAdded(entity);
        Added.Raise(entity);
    }

    /// Removes the first occurrence, if there is one.
    void Remove(Handle entity) {
        const auto found = std::ranges::find(_entities, entity);
        if (found == _entities.end()) return;
        _entities.erase(found);
        OnRemoved(entity);
        Removed.Raise(entity);
    }

    Event<const Handle&> Added;
    Event<const Handle&> Removed;

protected:
    virtual void OnAdded(const Handle&) {}
    virtual void OnRemoved(const Handle&) {}

private:
    std::vector<Handle> _entities;
};

} // namespace Vornhal
