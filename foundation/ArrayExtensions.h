#pragma once

#include <concepts>
#include <cstddef>
#include <span>

namespace GameCore::Utils {

template <class C>
concept SizedCollection = requires(const C& c) {
    { c.empty() } -> std::convertible_to<bool>;
    { c.size() } -> std::convertible_to<std::size_t>;
};

// Emptiness and index tests over any container (vector, array, map, stack, ...). A pointer argument may be
// null, which reads as an empty collection.
class ArrayExtensions {
public:
    template <SizedCollection C>
    static bool IsNullOrEmpty(const C& collection) {
        return collection.empty();
    }
    template <SizedCollection C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }

    template <SizedCollection C>
    static bool IsAny(const C& collection) {
        return !collection.empty();
    }
    template <SizedCollection C>
    static bool IsAny(const C* collection) {
        return collection && !collection->empty();
    }

    // 0 <= index < count.
    template <SizedCollection C>
    static bool IsInOfRange(const C& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }
    template <SizedCollection C>
    static bool IsInOfRange(const C* list, int index) {
        return list && IsInOfRange(*list, index);
    }

    // At least `count` elements; a null array never qualifies, whatever the count.
    template <SizedCollection C>
    static bool IsInOfCount(const C& array, int count) {
        return count <= 0 || array.size() >= static_cast<std::size_t>(count);
    }
    template <SizedCollection C>
    static bool IsInOfCount(const C* array, int count) {
        return array && IsInOfCount(*array, count);
    }

    // A uniformly drawn element from the engine's global generator (not the battle's random-sync table);
    // 0 for an empty array.
    static int GetRandomItem(std::span<const int> array);
};

}  // namespace GameCore::Utils
