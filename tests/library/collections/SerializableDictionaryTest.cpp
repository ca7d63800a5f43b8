/*
 * Checks that iteration follows the order of first insertion, whichever of operator[] and Add made
 * the entry, and that lookups and the count agree with that order after removals.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "library/collections/SerializableDictionary.h"

using TorvaneCommon::Common::Types::SerializableDictionary;

namespace {

// Copies the entries in iteration order, so one comparison covers both order and values.
std::vector<std::pair<std::string, int>> Entries(
    const SerializableDictionary<std::string, int>& d) {
    return {d.begin(), d.end()};
}

}  // namespace

TEST(SerializableDictionary, KeepsFirstInsertionOrderThroughUpdatesAndRemovals) {
    SerializableDictionary<std::string, int> items;
    items["zeta"] = 1;
    items.Add("alpha", 2);
    items["mid"] = 3;
    items["zeta"] += 10;  // an update does not move the entry
    EXPECT_EQ(Entries(items),
              (std::vector<std::pair<std::string, int>>{{"zeta", 11}, {"alpha", 2}, {"mid", 3}}));

    // Taking out the middle entry leaves zeta and mid in their old order. Removing a missing key
    // returns false and does not throw.
    EXPECT_TRUE(items.Remove("alpha"));
    EXPECT_FALSE(items.Remove("alpha"));
    items["new"] = 4;
    EXPECT_EQ(Entries(items),
              (std::vector<std::pair<std::string, int>>{{"zeta", 11}, {"mid", 3}, {"new", 4}}));
    // Lookups still find the entries that moved up.
    ASSERT_NE(items.Find("mid"), nullptr);
    EXPECT_EQ(*items.Find("mid"), 3);
    EXPECT_EQ(*items.Find("new"), 4);
    EXPECT_EQ(items.Find("alpha"), nullptr);
    EXPECT_EQ(items.Count(), 3u);
}

TEST(SerializableDictionary, AddRefusesAnExistingKeyAndKeepsItsValue) {
    SerializableDictionary<int, int> items;
    items.Add(7, 1);
    // The refused call must leave no trace: the value stays 1, not 2, and the count does not grow.
    EXPECT_THROW(items.Add(7, 2), std::invalid_argument);
    EXPECT_EQ(*items.Find(7), 1);
    EXPECT_EQ(items.Count(), 1u);
}
