#pragma once

#include "Engine/Reactive/ObservableList.h"
#include "Foundation/Model/Property.h"

namespace Vornhal {

/// An entity's observable list.
template <class T>
class CollectionProperty : public Property, public ObservableList<T> {
public:
    CollectionProperty() : CollectionProperty(0, T()) {}

    CollectionProperty(int count, const T& value)
        : ObservableList<T>(std::vector<T>(count, value)) {
        this->Changed.Subscribe([this] { ValueChanged.Raise(); }).Detach();
    }

    void Write(Bytes& patch) const override {
        WriteValue(patch, this->Count());
        for (const T& item : *this) WriteValue(patch, item);
    }

    /// Overwrites the list in place: observers see replacements, then removals or additions. An
    /// entity that stays at its position is left alone, so they see only what differs.
    void Read(PatchConverter& patch) override {
        if constexpr (EntityReference<T>) {
            Overwrite(patch.ReadCollection<typename T::element_type>());
        } else {
            Overwrite(patch.ReadArray<T>());
        }
    }

    void Dispose() override { this->Complete(); }

private:
    void Overwrite(const std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < std::min(count, this->Count()); ++i) {
            if constexpr (EntityReference<T>) {
                if ((*this)[i] == items[i]) continue;
            }
            this->Set(i, items[i]);
        }
        while (this->Count() > count) this->RemoveAt(count);
        for (int i = this->Count(); i < count; ++i) this->Add(items[i]);
    }
};

/// A list of entities, each of which leaves it when it is disposed.
template <class Entity>
class ModelCollectionProperty final : public CollectionProperty<std::shared_ptr<Entity>> {
public:
    ModelCollectionProperty() {
        this->Changed.Subscribe(this, &ModelCollectionProperty::WatchItems).Detach();
    }

private:
    void WatchItems() {
        _watches.Clear();
        for (const auto& item : *this) {
            const std::weak_ptr<Entity> entity = item;
            _watches += item->Disposing.Subscribe([this, entity] { this->Remove(entity.lock()); });
        }
    }

    Subscriptions _watches;
};

} // namespace Vornhal
