#pragma once

#include <ranges>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Random.h"

/// Picks and shuffles draw from the device's own generator, so they differ between devices.
namespace Vornhal::ListUtils {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> PickRandom(const List& list) {
    const int count = static_cast<int>(std::ranges::size(list));
    if (count == 0) throw std::out_of_range("Cannot pick from an empty list");
    return std::ranges::begin(list)[Random::Local().Range(0, count)];
}

template <class T>
void ShuffleInPlace(std::vector<T>& items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) std::swap(items[i], items[Random::Local().Range(i, count)]);
}

/// Removes in constant time by putting the last item in its place. Ignores an index out of range.
template <class T>
void SwapRemove(std::vector<T>& items, int index) {
    if (index < 0 || index >= std::ssize(items)) return;
    std::swap(items[index], items.back());
    items.pop_back();
}

} // namespace Vornhal::ListUtils
