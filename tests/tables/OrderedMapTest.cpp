/*
 * Exercises a hash map that iterates in the order its keys were first inserted. The tests cover
 * the different ways of adding a key, lookup in large and awkward key sets, growth through
 * Reserve, and text keys.
 */
#include "tables/OrderedMap.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::ElementsAre;

// Collects keys by iterating, so comparing the result with ElementsAre checks the order as well as
// the content.
template <class Key, class Value>
std::vector<Key> KeysOf(const OrderedMap<Key, Value>& map) {
    std::vector<Key> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

TEST(OrderedMapTest, KeepsFirstInsertionOrder) {
    OrderedMap<int, std::string> map;
    map.InsertOrAssign(7, "a");
    map.InsertOrAssign(3, "b");
    map.InsertOrAssign(7, "c");  // replaced in place
    // A refused TryAdd leaves the stored value alone, so key 3 still holds b at this point.
    EXPECT_FALSE(map.TryAdd(3, "d"));
    EXPECT_TRUE(map.TryAdd(5, "e"));
    // GetOrAdd creates an empty string for the new key 9 and returns a reference to it, which is
    // then appended to.
    map.GetOrAdd(9) += "f";
    // Key 3 exists, so its value goes back to the default while its place in the order stays.
    map.ResetOrAdd(3);
    EXPECT_THAT(KeysOf(map), ElementsAre(7, 3, 5, 9));
    EXPECT_EQ(*map.Find(7), "c");
    EXPECT_EQ(*map.Find(3), "");
    EXPECT_EQ(*map.Find(9), "f");
    EXPECT_EQ(map.Find(4), nullptr);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(7), nullptr);
}

TEST(OrderedMapTest, FindsEveryKeyOfLargeAndClusteredKeySets) {
    // Runs of nearby keys, keys that differ only in their high bits, and negative keys.
    std::vector<std::int64_t> keys;
    // Each round adds four keys. For i = 2 they are 2, 2097152, -3 and 2199023255557, patterns
    // that make a weak hash collide.
    for (std::int64_t i = 0; i < 3000; ++i) {
        keys.push_back(i);
        keys.push_back(i << 20);
        keys.push_back(-i - 1);
        keys.push_back((i << 40) + 5);
    }
    OrderedMap<std::int64_t, std::int64_t> map;
    for (std::int64_t key : keys)
        map.TryAdd(key, key * 2);
    EXPECT_EQ(map.Size(), keys.size() - 2);  // 0 << 20 repeats 0, (0 << 40) + 5 repeats 5
    for (std::int64_t key : keys) {
        // The fatal check comes first because the next line dereferences the pointer.
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), key * 2);
    }
    // 3001 lies just past the dense run 0 to 2999 and matches none of the other patterns.
    EXPECT_EQ(map.Find(3001), nullptr);
}

TEST(OrderedMapTest, ReservingALargeTableKeepsItsEntries) {
    // Large enough for the pages to be mapped in up front, and reserved again once filled.
    OrderedMap<int, std::string> map;
    // Inserted before the first Reserve, so this entry has to survive both reservations and remain
    // first.
    map.InsertOrAssign(-1, "kept");
    map.Reserve(100000);
    for (int key = 0; key < 100000; ++key)
        map.TryAdd(key, std::to_string(key));
    // The map already holds 100001 entries here, so this checks that enlarging a filled table
    // loses none of them.
    map.Reserve(200000);
    EXPECT_EQ(map.Size(), 100001u);
    EXPECT_EQ(map.First().second, "kept");
    EXPECT_EQ(*map.Find(99999), "99999");
}

TEST(OrderedMapTest, TextKeys) {
    OrderedMap<std::string, int> map;
    map.InsertOrAssign("UIWindowLobby", 1);
    map.InsertOrAssign("UIWindowReady", 2);
    EXPECT_EQ(*map.Find("UIWindowReady"), 2);
    // A common prefix of both stored keys must not match; the whole text is compared.
    EXPECT_EQ(map.Find("UIWindow"), nullptr);
}

}  // namespace
