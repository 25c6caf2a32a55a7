/*
 * Checks a group as a real parent: members are moved under it, and its position, alpha and
 * visibility act on them. Joining or leaving converts a member's coordinates so that it stays
 * where it is on screen. With a layout set, the group places its visible members one after another
 * and takes its size from them.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::Graph;
using Toolkit::Group;
using Toolkit::GroupLayout;

class GroupTest : public WidgetFixture {
  protected:
    Graph* Box(float x, float y, float w, float h) {
        auto box = std::make_unique<Graph>();
        box->SetPosition(x, y);
        box->SetSize(w, h);
        // A white fill makes each box emit one command, so the tests can count the visible
        // members.
        box->DrawRect(0, {}, {1, 1, 1, 1});
        return OnStage(std::move(box));
    }
    Group* MakeGroup(float x, float y) {
        auto group = std::make_unique<Group>();
        group->SetPosition(x, y);
        return OnStage(std::move(group));
    }
};

TEST_F(GroupTest, MembersKeepTheirPlaceAndMoveWithTheGroup) {
    Graph* a = Box(150, 220, 10, 10);
    Group* group = MakeGroup(100, 200);
    // The member's position becomes relative to the group: 150 - 100 = 50. Root coordinates stay
    // at 150 until the group itself moves.
    group->AddMember(a);
    EXPECT_EQ(a->Parent(), group);
    EXPECT_FLOAT_EQ(a->X(), 50);
    EXPECT_FLOAT_EQ(a->LocalToRoot({0, 0}).x, 150) << "seen where it was";
    group->SetPosition(300, 200);
    EXPECT_FLOAT_EQ(a->LocalToRoot({0, 0}).x, 350);
    // The group's move to x 300 puts the member at 350 to 360 by 220 to 230, and this point is
    // inside that area.
    EXPECT_EQ(Root().HitTest({355, 225}), a) << "members take their own touches";
    EXPECT_EQ(Root().HitTest({310, 205}), nullptr) << "the group itself is not hit";
}

TEST_F(GroupTest, HiddenOrFadedGroupHidesOrFadesItsMembers) {
    Graph* a = Box(0, 0, 10, 10);
    Graph* b = Box(20, 0, 10, 10);
    Group* group = MakeGroup(0, 0);
    group->AddMember(a);
    group->AddMember(b);
    EXPECT_EQ(DrawnOf(Engine::DrawCommand::Kind::FillRect).size(), 2u);
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(DrawnOf(Engine::DrawCommand::Kind::FillRect)[1].color.a, 0.5f);
    group->SetVisible(false);
    EXPECT_TRUE(DrawnOf(Engine::DrawCommand::Kind::FillRect).empty());
    EXPECT_EQ(Root().HitTest({5, 5}), nullptr);
}

TEST_F(GroupTest, LayoutsLineMembersUpWithTheGap) {
    Group* group = MakeGroup(0, 0);
    Graph* a = Box(0, 0, 30, 10);
    Graph* b = Box(0, 0, 50, 20);
    Graph* c = Box(0, 0, 20, 40);
    group->AddMember(a);
    group->AddMember(b);
    group->AddMember(c);
    group->SetGap(5);
    // Horizontally, a spans 0 to 30, b 35 to 85 and c 90 to 110. The last end gives the width, and
    // the tallest member, c, gives the height of 40.
    group->SetLayout(GroupLayout::Horizontal);
    EXPECT_FLOAT_EQ(b->X(), 35);
    EXPECT_FLOAT_EQ(c->X(), 90);
    EXPECT_FLOAT_EQ(group->Width(), 110);
    EXPECT_FLOAT_EQ(group->Height(), 40);
    b->SetVisible(false);
    // The layout is asked for again after the visibility change. With b skipped, c follows a
    // directly at 30 + 5 = 35.
    group->Relayout();
    EXPECT_FLOAT_EQ(c->X(), 35) << "a hidden member leaves no gap";
    group->SetLayout(GroupLayout::Vertical);
    // Only a and c count here: c starts at 10 + 5 = 15 and ends at 15 + 40 = 55, the group's
    // height.
    EXPECT_FLOAT_EQ(c->Y(), 15);
    EXPECT_FLOAT_EQ(group->Height(), 55);
}

TEST_F(GroupTest, RemovedMemberReturnsToTheParentInPlace) {
    Graph* a = Box(150, 220, 10, 10);
    Group* group = MakeGroup(100, 200);
    group->AddMember(a);
    // Moving the group first tells the two coordinate systems apart: the member now shows at 50 in
    // the root, so it returns there and not to its first place at 150.
    group->SetPosition(0, 0);
    EXPECT_EQ(group->RemoveMember(a), a);
    EXPECT_EQ(a->Parent(), &Root());
    EXPECT_FLOAT_EQ(a->X(), 50);
    EXPECT_EQ(group->RemoveMember(a), nullptr) << "no longer a member";
}

}  // namespace
