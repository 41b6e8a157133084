#include <gtest/gtest.h>

#include "dao_test_db.h"
#include "platform/dao/keyed_collection.h"

using daotest::ErrorOf;

namespace {

TEST(KeyedCollection, KeepsInsertionOrderAcrossRemovals) {
  dao::KeyedCollection<int> c;
  c.Add("Region1", 1);
  c.AddUnkeyed(2);
  c.Add("Region3", 3);
  c.Add("Région4", 4);
  c.Remove("REGION1");
  EXPECT_EQ(c.Items(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(c.Item("region3"), 3);  // the index follows the removal
  EXPECT_EQ(c.Find("RéGION4"), &c.At(2));
  EXPECT_EQ(c.Find("RÉGION4"), nullptr);  // letter case is folded for ASCII letters only
  EXPECT_EQ(ErrorOf([&] { c.Add("REGION3", 5); }), dao::err::kDuplicateCollectionKey);
  EXPECT_EQ(ErrorOf([&] { c.Remove("Region1"); }), dao::err::kNotInCollection);
  c.Add("region1", 6);  // a removed key can be added again
  EXPECT_EQ(c.Count(), 4u);
  c.Clear();
  EXPECT_TRUE(c.Empty());
  EXPECT_FALSE(c.Contains("region3"));
}

}  // namespace
