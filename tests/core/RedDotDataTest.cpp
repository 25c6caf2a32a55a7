/*
 * Checks how a mark travels through a tree of badges and into the stored preferences. The fixture
 * takes four badges from the bus, links them and journals what their listeners hear; the tests
 * change a badge with Update and then compare the marks, the journal and the stored text. The bus
 * owns the badges, so the fixture's pointers are good only until it is disposed.
 */
#include "core/bus/RedDotData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/RedDotDispatcher.h"
#include "core/prefs/PrefsUtil.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::RedDotData;
using QuorelCore::RedDotDispatcher;

// root 1 <- parent 2 <- leaves 3 and 4, each badge's announcements journaled as "id:mark".
class RedDotTreeTest : public BrixelTest::EngineFixture {
  protected:
    // Links come before listeners, so the journal starts empty of anything the linking might
    // announce.
    RedDotTreeTest() {
        root = bus->GetRedDot(1);
        parent = bus->GetRedDot(2);
        leaf = bus->GetRedDot(3);
        sibling = bus->GetRedDot(4);
        parent->SetParentRoot(root);
        leaf->SetParentRoot(parent);
        sibling->SetParentRoot(parent);
        for (uint32_t id : {1u, 2u, 3u, 4u}) {
            bus->AddListener(
                id, RedDotDispatcher::ListenerType::FromFunction([this](const RedDotData& badge) {
                    heard.push_back(std::to_string(badge.msgId) + ":" +
                                    (badge.isRed ? "on" : "off"));
                }));
        }
    }
    ~RedDotTreeTest() override { bus->Dispose(); }

    std::string Stored() { return Prefs().GetString(RedDotDispatcher::RecordsKey); }

    RedDotDispatcher* bus = RedDotDispatcher::Instance();
    RedDotData* root = nullptr;
    RedDotData* parent = nullptr;
    RedDotData* leaf = nullptr;
    RedDotData* sibling = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RedDotTreeTest, MarkingALeafClimbsToTheRootAndStoresEveryMarkedId) {
    leaf->Update(true);
    EXPECT_TRUE(leaf->isRed);
    EXPECT_TRUE(parent->isRed);
    EXPECT_TRUE(root->isRed);
    // Announcements run upward from the leaf, while the stored ids are in ascending order.
    EXPECT_EQ(std::vector<std::string>({"3:on", "2:on", "1:on"}), heard);
    EXPECT_EQ("[1,2,3]", Stored());
    EXPECT_EQ(std::vector<uint32_t>({1, 2, 3}), bus->BeforeRedDotRecords());
}

TEST_F(RedDotTreeTest, UnmarkingWhileASiblingIsMarkedStopsAtTheParentAndStoresNothing) {
    leaf->Update(true);
    sibling->Update(true);
    heard.clear();
    // With the key removed, its absence afterwards proves that no write took place; an unchanged
    // text would not.
    Prefs().DeleteKey(RedDotDispatcher::RecordsKey);

    leaf->Update(false);
    EXPECT_FALSE(leaf->isRed);
    EXPECT_TRUE(parent->isRed);
    EXPECT_TRUE(root->isRed);
    EXPECT_EQ(std::vector<std::string>({"3:off"}), heard);
    EXPECT_FALSE(Prefs().HasKey(RedDotDispatcher::RecordsKey));

    // This was the last mark under the parent, so clearing now climbs to the root and stores an
    // empty list.
    sibling->Update(false);
    EXPECT_FALSE(parent->isRed);
    EXPECT_FALSE(root->isRed);
    EXPECT_EQ(std::vector<std::string>({"3:off", "4:off", "2:off", "1:off"}), heard);
    EXPECT_EQ("[]", Stored());
}

TEST_F(RedDotTreeTest, ABadgeWithAMarkDeeperBelowStaysMarked) {
    leaf->Update(true);
    heard.clear();
    // The root has no marked direct child once the parent is forced off, but the leaf is.
    parent->isRed = false;
    // The request is refused because the search goes below direct children: 1 to 2 (off) to 3
    // (on).
    root->Update(false);
    EXPECT_TRUE(root->isRed);
    EXPECT_TRUE(RedDotData::RecursionRedDotSubResult(*root));
    // The leaf is marked itself, but only badges beneath it count.
    EXPECT_FALSE(RedDotData::RecursionRedDotSubResult(*leaf));
    EXPECT_TRUE(heard.empty());
}

TEST_F(RedDotTreeTest, RepeatedStateAndRepeatedAttachChangeNothing) {
    // Already attached by the fixture; a second entry would make the size 3.
    leaf->SetParentRoot(parent);
    ASSERT_TRUE(parent->subRoots.has_value());
    EXPECT_EQ(2u, parent->subRoots->size());
    EXPECT_FALSE(leaf->subRoots.has_value());

    leaf->Update(false);
    EXPECT_TRUE(heard.empty());
    leaf->Update(true);
    heard.clear();
    leaf->Update(true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(RedDotTreeTest, MarksSurviveARestartOfTheBus) {
    leaf->Update(true);
    bus->Dispose();
    // The member is replaced because the destructor disposes through it. The other badge pointers
    // still belong to the old bus and must not be used from here on.
    bus = RedDotDispatcher::Instance();
    EXPECT_TRUE(bus->GetRedDot(3)->isRed);
    EXPECT_TRUE(bus->GetRedDot(1)->isRed);
    EXPECT_FALSE(bus->GetRedDot(4)->isRed);
}

}  // namespace
