#pragma once

#include <map>

#include "Foundation/Storage/EntitiesStorage.h"

namespace Vornhal {

/// A registry of entities, each of which leaves it when it is disposed.
template <class Entity>
class ModelsStorage : public EntitiesStorage<std::shared_ptr<Entity>> {
protected:
    void OnAdded(const std::shared_ptr<Entity>& entity) override {
        const auto remove = [this, weak = std::weak_ptr(entity)] { this->Remove(weak.lock()); };
        _watches.emplace(entity.get(), entity->Disposing.Subscribe(remove));
    }

    void OnRemoved(const std::shared_ptr<Entity>& entity) override {
        _watches.erase(_watches.find(entity.get()));
    }

private:
    std::multimap<const Entity*, Subscription> _watches;
};

/// The registry of a kind of which a game has one entity.
template <class Entity>
class SingleModelStorage : public ModelsStorage<Entity> {
public:
    /// Null before the entity exists and after it is disposed.
    std::shared_ptr<Entity> Value() const {
        return this->Entities().empty() ? nullptr : this->Entities().front();
    }
};

} // namespace Vornhal
