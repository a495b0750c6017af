#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal {

/// A list that reports each edit once it is made: first by its own event, then by `Changed`.
template <class T>
class ObservableList : public Referable {
public:
    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _items(std::move(items)) {}

    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    const T& operator[](int index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(item);
        Report(Added, item, Count() - 1);
    }

    /// Reported even when the new item equals the old one.
    void Set(int index, T item) {
        const T old = std::exchange(_items.at(index), item);
        Report(Replaced, old, item, index);
    }

    void RemoveAt(int index) {
        const T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        Report(Removed, item, index);
    }

    /// Removes the first equal item, if there is one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) return false;
        RemoveAt(static_cast<int>(found - _items.begin()));
        return true;
    }

    void Move(int from, int to) {
        const T item = _items.at(from);
        _items.erase(_items.begin() + from);
        _items.insert(_items.begin() + std::clamp(to, 0, Count()), item);
        Report(Moved, item, from, to);
    }

    void Clear() {
        const std::vector<T> old = std::exchange(_items, {});
        Report(Reset);
    }

    /// Later edits are made but reported to nobody.
    void Complete() {
        Added.Complete();
        Removed.Complete();
        Moved.Complete();
        Replaced.Complete();
        Reset.Complete();
        Changed.Complete();
    }

    Event<const T&, int> Added;              ///< item, index
    Event<const T&, int> Removed;            ///< item, former index
    Event<const T&, int, int> Moved;         ///< item, from, to
    Event<const T&, const T&, int> Replaced; ///< old item, new item, index
    Event<> Reset;
    Event<> Changed;

private:
    void Report(const auto& event, const auto&... args) {
        const Lifeline self = GetLifeline();
        event.Raise(args...);
        if (self.IsAlive()) Changed.Raise();
    }

    std::vector<T> _items;
};

} // namespace Vornhal
