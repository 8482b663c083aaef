#pragma once

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/ArrayExtensions.h"

namespace GameCore::Utils {

// Dictionary and list helpers; a pointer argument may be null.
class GenericExtensions {
public:
    // Adds the pair unless the key is already there: an existing value is never replaced.
    template <class Map, class Key, class Value>
    static void AddNotContains(Map& dictionary, Key&& key, Value&& value) {
        if (dictionary.find(key) == dictionary.end()) {
            dictionary.emplace(std::forward<Key>(key), std::forward<Value>(value));
        }
    }
    template <class Map, class Key, class Value>
    static void AddNotContains(Map* dictionary, Key&& key, Value&& value) {
        if (dictionary) {
            AddNotContains(*dictionary, std::forward<Key>(key), std::forward<Value>(value));
        }
    }

    template <SizedCollection C>
    static void ClearIfNotEmpty(C& collection) {
        if (!collection.empty()) {
            collection.clear();
        }
    }
    template <SizedCollection C>
    static void ClearIfNotEmpty(C* collection) {
        if (collection) {
            ClearIfNotEmpty(*collection);
        }
    }

    // The keys in the dictionary's own iteration order.
    template <class Map>
    static std::vector<typename Map::key_type> ToKeyArray(const Map& dictionary) {
        std::vector<typename Map::key_type> keys;
        keys.reserve(dictionary.size());
        for (const auto& entry : dictionary) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    // A missing dictionary gives no keys and an error line rather than a crash.
    template <class Map>
    static std::vector<typename Map::key_type> ToKeyArray(const Map* dictionary) {
        if (!dictionary) {
            engine::Debug::LogError("GenericExtensions.ToKeyArray() : the dictionary is missing");
            return {};
        }
        return ToKeyArray(*dictionary);
    }
};

}  // namespace GameCore::Utils
