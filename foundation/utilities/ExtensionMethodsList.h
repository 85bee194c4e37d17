#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

/// Operations on lists. They draw from the shared random generator; misuse is logged and changes nothing.
namespace ExtensionMethodsList {

/// The type's default for an empty list.
template <class T>
T GetRandomValue(const std::vector<T>& list) {
    return list.empty() ? T() : list[size_t(Random::Range(0, int(list.size())))];
}

template <class T>
void Swap(std::vector<T>& list, int first, int second) {
    const auto [low, high] = std::minmax(first, second);
    const int count = int(list.size());
    if (low < 0 || high >= count)
        return Log::Error("Can't swap indexes, the list is out of range : {} > {}", high >= count ? high : low, count);
    std::iter_swap(list.begin() + first, list.begin() + second);
}

/// Every swap draws from the whole list. That is not quite even, but it is the order that a level's seed stands for.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, Random::Range(0, count));
}

/// Moves the last `n` elements to the front or, for a negative `n`, the first to the end.
template <class T>
void Shift(std::vector<T>& list, int n) {
    const int count = int(list.size());
    if (n >= count || n <= -count) return Log::Error("Can't shift, the list does not have enough elements");
    std::rotate(list.begin(), list.begin() + (n > 0 ? count - n : -n), list.end());
}

template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    return std::ranges::all_of(values,
                               [&](const T& value) { return std::ranges::find(source, value) != source.end(); });
}

} // namespace ExtensionMethodsList
