// "Resolve Rule-based Constraint...": the constraint and region to resolve, or why there is none.

#include "items/rule_constraint_command.h"
#include "items_test.h"

namespace {

// R1: C1 rule-based in S1 only, C2 outside the set, the process P9 with bit 8192 by chance.
class RuleConstraintCommand : public itemstest::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    model.Region("R1").Scenario("S1");
    model.Item("R1", "C", "C1", 1).Item("R1", "C", "C1", 8193, "", "S1").Item("R1", "C", "C2", 1);
    model.Item("R1", "T", "P9", 8193);
    OpenFixture();
    TheModel().RuleBasedConstraintSetFlag = 8192;
  }
};

TEST_F(RuleConstraintCommand, OnlyAConstraintInTheRuleBasedSetIsResolved) {
  const std::optional<items::ConstraintToResolve> c1 = items::RuleBasedConstraintToResolve(prompt, TheModel(), "C1!R1");
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->item, "C1");
  EXPECT_EQ(c1->region, "R1");
  for (const char* item : {"C2", "P9"}) {
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(items::RuleBasedConstraintToResolve(prompt, TheModel(), std::string(item) + "!R1"));
    const ui::Message& shown = prompt.Messages().back();
    EXPECT_EQ(shown.text, "The selected constraint " + std::string(item) +
                              " in region R1 is not a Rule-based Constraint, so there is nothing to resolve.");
    EXPECT_EQ(shown.title, "Not a Rule-based Constraint");
  }
}

}  // namespace
