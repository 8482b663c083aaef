#pragma once

#include "engine/core/PrefaultMemory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

// A map that remembers the order in which keys were first inserted. Tables and the derived indexes
// are walked in file order, and a replaced value keeps its key's original place.
//
// The entries live in one vector in insertion order; an open-addressing index of entry positions finds
// them by key. Tables of a few hundred thousand rows load without a node allocation per row.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Replaces the value of a known key in place, else appends.
    void InsertOrAssign(const Key& key, const Value& value) { InsertOrAssign(key, Value(value)); }
    void InsertOrAssign(const Key& key, Value&& value) {
        EnsureSlots();
        const std::size_t slot = FindSlot(key);
        if (mSlots[slot] != kEmpty) {
            mEntries[mSlots[slot] - 1].second = std::move(value);
            return;
        }
        Append(slot, key, std::move(value));
    }

    // Appends a key that is not held yet; a known key keeps its value. Answers whether it was added.
    bool TryAdd(const Key& key, const Value& value) { return TryAdd(key, Value(value)); }
    bool TryAdd(const Key& key, Value&& value) {
        EnsureSlots();
        const std::size_t slot = FindSlot(key);
        if (mSlots[slot] != kEmpty)
            return false;
        Append(slot, key, std::move(value));
        return true;
    }

    // A fresh value for the key, in place: a known key's value is reset, a new key is appended.
    Value& ResetOrAdd(const Key& key) {
        EnsureSlots();
        const std::size_t slot = FindSlot(key);
        if (mSlots[slot] != kEmpty) {
            Value& value = mEntries[mSlots[slot] - 1].second;
            value = Value{};
            return value;
        }
        return Append(slot, key);
    }

    // The value of a key, created empty at the end of the order when missing.
    Value& GetOrAdd(const Key& key) {
        EnsureSlots();
        const std::size_t slot = FindSlot(key);
        if (mSlots[slot] != kEmpty)
            return mEntries[mSlots[slot] - 1].second;
        return Append(slot, key);
    }

    const Value* Find(const Key& key) const {
        if (mSlots.empty())
            return nullptr;
        const std::uint32_t position = mSlots[FindSlot(key)];
        return position == kEmpty ? nullptr : &mEntries[position - 1].second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return mEntries.size(); }
    std::size_t Capacity() const { return mEntries.capacity(); }
    bool Empty() const { return mEntries.empty(); }
    void Clear() {
        mEntries.clear();
        mSlots.clear();
        mStrongMix = false;
    }
    // Room for `count` entries that are about to be added.
    void Reserve(std::size_t count) {
        const std::size_t oldCapacity = mEntries.capacity();
        mEntries.reserve(count);
        // A large table is filled right away: map its pages in at once instead of a fault per page.
        const std::size_t bytes = mEntries.capacity() * sizeof(Entry);
        if (mEntries.capacity() != oldCapacity && bytes >= kPrefaultBytes)
            engine::PrefaultForWriting(mEntries.data(), bytes);
        if (SlotCountFor(count) > mSlots.size())
            Rehash(SlotCountFor(count));
    }

    // Visits the values in order; the keys stay fixed.
    template <class Fn>
    void ForEachValue(Fn&& visit) {
        for (auto& entry : mEntries)
            visit(entry.second);
    }

    const Entry& First() const { return mEntries.front(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

private:
    static constexpr std::uint32_t kEmpty = 0;  // slots hold entry position + 1

    // At most half the slots in use, and a power of two so that a mask picks the slot.
    static std::size_t SlotCountFor(std::size_t entries) {
        std::size_t slots = 16;
        while (slots < entries * 2)
            slots *= 2;
        return slots;
    }

    void EnsureSlots() {
        if (mSlots.empty())
            Rehash(SlotCountFor(0));
    }

    // The slot holding `key`, or the empty slot where it would go. Needs at least one slot.
    std::size_t FindSlot(const Key& key) const {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t slot = Mix(Hash{}(key)) & mask;
        while (mSlots[slot] != kEmpty && !(mEntries[mSlots[slot] - 1].first == key))
            slot = (slot + 1) & mask;
        return slot;
    }

    template <class... Args>
    Value& Append(std::size_t slot, const Key& key, Args&&... value) {
        mEntries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(value)...));
        mSlots[slot] = static_cast<std::uint32_t>(mEntries.size());
        if (mEntries.size() * 2 > mSlots.size()) {
            Rehash(mSlots.size() * 2);
        } else if (!mStrongMix && ProbeLength(slot, key) > kLongProbe) {
            // Keys that pile up in one run of slots: spread them for good.
            mStrongMix = true;
            Rehash(mSlots.size());
        }
        return mEntries.back().second;
    }

    std::size_t ProbeLength(std::size_t slot, const Key& key) const {
        return (slot - Mix(Hash{}(key))) & (mSlots.size() - 1);
    }

    void Rehash(std::size_t slotCount) {
        mSlots.assign(slotCount, kEmpty);
        const std::size_t mask = slotCount - 1;
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            std::size_t slot = Mix(Hash{}(mEntries[i].first)) & mask;
            while (mSlots[slot] != kEmpty)
                slot = (slot + 1) & mask;
            mSlots[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    // Integer hashes are the identity. By default the high bits are only folded down, so that runs of
    // nearby keys (a large table in file order) land in nearby slots and stay in cache; a table whose
    // keys pile up anyway switches to a full mix.
    std::size_t Mix(std::size_t h) const {
        if (mStrongMix) {
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
            return h;
        }
        return h ^ (h >> 32) ^ (h >> 16);
    }

    // Low enough that the effect tables, whose ids come in runs a hundred apart, spread out: their rows are
    // read on every effect.
    static constexpr std::size_t kLongProbe = 16;
    static constexpr std::size_t kPrefaultBytes = std::size_t{1} << 20;

    std::vector<Entry> mEntries;
    std::vector<std::uint32_t> mSlots;
    bool mStrongMix = false;
};
