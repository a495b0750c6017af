#pragma once

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Pool.h"

namespace Vornhal {

/// A pool of views that files each one that it hands out under an id.
template <class T>
class PoolWithIds : public Pool<T> {
public:
    using Pool<T>::Pool;

    /// Files the view under an id of the pool's own: -1, -2 and so on.
    int SpawnWithId() {
        const int id = _nextGenericId--;
        SpawnWithId(id);
        return id;
    }

    /// Throws if the id is in use.
    T& SpawnWithId(int customId) {
        if (_spawned.contains(customId)) {
            throw std::invalid_argument(fmt::format("{} already has the id {}", Name(), customId));
        }
        T& view = this->Spawn();
        _spawned.emplace(customId, view);
        return view;
    }

    void DespawnWithId(int id) {
        const auto entry = _spawned.extract(id);
        if (!entry) {
            return Log::Warning("trying to despawn not spawned object. pool: {} id: {}", Name(),
                                id);
        }
        if (entry.mapped()) this->Despawn(*entry.mapped());
    }

    void DespawnWithId(const T& view) {
        for (const auto& [id, spawned] : _spawned) {
            if (spawned == &view) return DespawnWithId(id);
        }
        Log::Warning("trying to despawn not spawned object. pool: {} object: {}", Name(),
                     view.Owner().Name());
    }

    /// Null, with a warning, for an id that is not in use.
    T* GetObjectWithId(int id) const {
        if (const auto found = _spawned.find(id); found != _spawned.end())
            return found->second.Get();
        Log::Warning("object with id: {} is not present in object pool", id);
        return nullptr;
    }

private:
    static std::string Name() { return fmt::format("{}Pool", TypeName<T>()); }

    std::map<int, Ref<T>> _spawned;
    int _nextGenericId = -1;
};

} // namespace Vornhal
