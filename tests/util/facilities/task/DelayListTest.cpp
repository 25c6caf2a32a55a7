/*
 * Exercises the two-phase editing of DelayList: DelayAdd and DelayRemove leave its contents alone
 * until ApplyDelayCommand, while Add and DelayRemoveAt act at once. DelayRemove marks the item
 * itself as destroyed, so Names can show a waiting removal as a star after the name. The last test
 * swaps raw pointers for shared ones to see when the list lets go of an item.
 */
#include "util/facilities/task/DelayList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/facilities/task/BaseEntityDelay.h"

namespace {

using QuorelCore::DelayList;
using ::testing::ElementsAre;

struct Block : QuorelCore::BaseEntityDelay {
    explicit Block(std::string n) : name(std::move(n)) {}
    std::string name;
};

template <class L>
std::vector<std::string> Names(const L& list) {
    std::vector<std::string> names;
    for (const auto& item : list) {
        names.push_back(item->name + (item->IsDestroyed() ? "*" : ""));
    }
    return names;
}

class DelayListTest : public ::testing::Test {
  protected:
    Block a{"A"}, b{"B"}, c{"C"}, d{"D"};
    DelayList<Block*> list;
};

TEST_F(DelayListTest, RemovalsAndAdditionsWaitForTheApply) {
    for (Block* block : {&a, &b, &c}) {
        list.Add(block);
    }
    list.DelayRemove(&b);
    list.DelayAdd(&d);
    EXPECT_THAT(Names(list), ElementsAre("A", "B*", "C"));
    list.ApplyDelayCommand();
    EXPECT_THAT(Names(list), ElementsAre("A", "C", "D"));
    EXPECT_TRUE(list.delayAddList.empty());
}

TEST_F(DelayListTest, AnItemAddedAndRemovedBeforeOneApplyLeavesAtALaterApply) {
    list.Add(&a);
    list.DelayAdd(&d);
    list.DelayRemove(&d);
    list.ApplyDelayCommand();
    // D was not yet in the list when the apply dropped the marked items, so it arrives marked and
    // stays.
    EXPECT_THAT(Names(list), ElementsAre("A", "D*"));
    // Nothing pending: the marked item stays.
    list.ApplyDelayCommand();
    EXPECT_THAT(Names(list), ElementsAre("A", "D*"));
    list.DelayRemove(&a);
    list.ApplyDelayCommand();
    EXPECT_TRUE(list.Empty());
}

TEST_F(DelayListTest, DelayRemoveAtRemovesTheFirstEqualElementAtOnce) {
    list.Add(&a);
    list.Add(&b);
    list.DelayRemoveAt(0);
    EXPECT_THAT(Names(list), ElementsAre("B"));
    list.Add(&c);
    list.Add(&b);
    // The list is B, C, B here. Index 2 names a B, and the first element equal to it, at index 0,
    // is the one that goes.
    list.DelayRemoveAt(2);
    EXPECT_THAT(Names(list), ElementsAre("C", "B"));
    EXPECT_THROW(list.DelayRemoveAt(2), std::out_of_range);
}

TEST(DelayListSharedTest, AListOfSharedItemsDropsItsShareOfRemovedItems) {
    DelayList<std::shared_ptr<Block>> list;
    auto block = std::make_shared<Block>("S");
    const std::weak_ptr<Block> watch = block;
    list.DelayAdd(block);
    list.ApplyDelayCommand();
    list.DelayRemove(block);
    // A null item is accepted and does not disturb the pending removal of S.
    list.DelayRemove(nullptr);
    block.reset();
    // The list still holds its share, so the block outlives the test's own pointer until the
    // apply.
    EXPECT_FALSE(watch.expired());
    list.ApplyDelayCommand();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
