#pragma once

#include "Engine/Data/Type.h"

namespace Vornhal {

class Component;

/// The types that files may name, and that tools may ask about. Each layer adds its own.
class TypeRegistry {
public:
    struct Entry {
        const TypeInfo* Type = nullptr;
        /// Null unless the type is a component that can be made.
        std::unique_ptr<Component> (*MakeComponent)() = nullptr;
    };

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    const Entry* Find(std::string_view name) const;

    /// In the order in which they were added.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    template <class T>
    void AddOne() {
        Entry entry{&TypeOf<T>()};
        if constexpr (std::is_convertible_v<T*, Component*> && std::is_default_constructible_v<T>) {
            entry.MakeComponent = []() -> std::unique_ptr<Component> {
                return std::make_unique<T>();
            };
        }
        Add(entry);
    }

    void Add(Entry entry);

    std::vector<Entry> _entries;
};

} // namespace Vornhal
