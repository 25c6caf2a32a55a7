/*
 * Checks how a component keeps its children in order, hands ownership in and out, disposes a
 * subtree, and finds controllers and transitions. Children go in as owning pointers and the tests
 * keep raw pointers to them, so the raw ones are valid only while the container, a returned owner
 * or the disposal queue still holds the object. Disposal has two steps: Dispose runs the hooks and
 * detaches at once, while destructors run later, when disposed objects are freed. Tests that need
 * a root or running frames use the fixture; the rest work on detached trees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/Root.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"

namespace {

using Toolkit::Component;
using Toolkit::Object;
using ToolkitTest::Box;
using ToolkitTest::Group;

// Reads the children through GetChildAt in index order, so comparing the result checks order and
// count as well as membership.
std::vector<std::string> Names(const Component& c) {
    std::vector<std::string> names;
    for (int i = 0; i < c.NumChildren(); ++i) {
        names.push_back(c.GetChildAt(i)->name);
    }
    return names;
}

// Records its disposal into a shared log.
class Probe : public Component {
  public:
    // The name is assigned in the body because it is an inherited member, which a constructor's
    // initializer list cannot set.
    Probe(std::string n, std::vector<std::string>* log) : log_(log) { name = std::move(n); }
    // The destructor writes through the raw log pointer, so the log must outlive each probe,
    // including one that is disposed but not yet freed.
    ~Probe() override { log_->push_back("~" + name); }

  protected:
    void OnDispose() override { log_->push_back("dispose " + name); }

  private:
    std::vector<std::string>* log_;
};

TEST(ComponentChildren, AddAtRemoveAndIndexQueries) {
    auto c = Group("c", 0, 0, 10, 10);
    c->AddChild(Box("a", 0, 0, 1, 1));
    c->AddChild(Box("c", 0, 0, 1, 1));
    // Inserting at 1 pushes "c" from index 1 to 2, which the lookup by name below relies on.
    Object* b = c->AddChildAt(Box("b", 0, 0, 1, 1), 1);
    c->AddChildAt(Box("z", 0, 0, 1, 1), 99);  // clamped to the end
    EXPECT_EQ(Names(*c), (std::vector<std::string>{"a", "b", "c", "z"}));
    EXPECT_EQ(c->GetChildIndex(b), 1);
    EXPECT_EQ(c->GetChild("c"), c->GetChildAt(2));
    EXPECT_EQ(c->GetChild("nope"), nullptr);
    // With four children the valid indexes are 0 to 3, so -1 and 4 probe just outside both ends.
    // Lookups answer null there, whereas insertion at 99 was clamped.
    EXPECT_EQ(c->GetChildAt(-1), nullptr);
    EXPECT_EQ(c->GetChildAt(4), nullptr);
    EXPECT_EQ(b->Parent(), c.get());

    // The index is the final position: taking b out of a, b, c, z leaves three children, and 3
    // then puts it last.
    c->SetChildIndex(b, 3);
    EXPECT_EQ(Names(*c), (std::vector<std::string>{"a", "c", "z", "b"}));

    // Removal hands ownership back. Holding it in taken keeps b alive, so the raw pointer can
    // still be read in the checks below.
    std::unique_ptr<Object> taken = c->RemoveChild(b);
    ASSERT_EQ(taken.get(), b);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_FALSE(b->InContainer());
    EXPECT_EQ(c->GetChildIndex(b), -1);
    EXPECT_EQ(c->RemoveChild(b), nullptr);  // no longer a child
    EXPECT_EQ(c->RemoveChildAt(7), nullptr);
    EXPECT_EQ(c->AddChild(nullptr), nullptr);
}

// Children with sorting order 0 come first, in insertion order, followed by the others in
// ascending order. Equal orders keep their arrival order: "high" and "high2" both have 5, and
// "high" was added first.
TEST(ComponentChildren, SortingOrderPlacesChildrenAfterTheUnsortedOnesInStableOrder) {
    auto c = Group("c", 0, 0, 10, 10);
    auto high = Box("high", 0, 0, 1, 1);
    high->SetSortingOrder(5);
    c->AddChild(std::move(high));
    c->AddChild(Box("plain1", 0, 0, 1, 1));
    auto low = Box("low", 0, 0, 1, 1);
    low->SetSortingOrder(2);
    c->AddChild(std::move(low));
    auto high2 = Box("high2", 0, 0, 1, 1);
    high2->SetSortingOrder(5);
    c->AddChild(std::move(high2));
    c->AddChildAt(Box("plain0", 0, 0, 1, 1), 0);
    // An unsorted child cannot be put among the sorted ones.
    c->AddChildAt(Box("plain2", 0, 0, 1, 1), 99);
    EXPECT_EQ(Names(*c),
              (std::vector<std::string>{"plain0", "plain1", "plain2", "low", "high", "high2"}));

    // Changing the order of an attached child moves it at once. With 3, "plain0" leaves the
    // unsorted group and lands between "low" (2) and "high" (5).
    c->GetChild("plain0")->SetSortingOrder(3);
    EXPECT_EQ(Names(*c),
              (std::vector<std::string>{"plain1", "plain2", "low", "plain0", "high", "high2"}));
    // Going back to 0 puts the child at the end of the unsorted group, not where it was first
    // added: "high" follows "plain2".
    c->GetChild("high")->SetSortingOrder(0);
    EXPECT_EQ(Names(*c),
              (std::vector<std::string>{"plain1", "plain2", "high", "low", "plain0", "high2"}));
}

TEST(ComponentChildren, AdoptMovesAChildBetweenContainers) {
    auto a = Group("a", 0, 0, 10, 10);
    auto b = Group("b", 0, 0, 10, 10);
    Object* x = a->AddChild(Box("x", 0, 0, 1, 1));
    b->AddChild(Box("y", 0, 0, 1, 1));
    // Adopting takes the child straight from its present parent, so the caller never holds
    // ownership. The pointer stays the same, and index 0 places it before "y".
    EXPECT_EQ(b->AdoptChildAt(x, 0), x);
    EXPECT_EQ(a->NumChildren(), 0);
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(x->Parent(), b.get());
    // A component cannot take its own ancestor.
    auto* inner = static_cast<Component*>(b->AddChild(Group("inner", 0, 0, 1, 1)));
    auto outer = Group("outer", 0, 0, 1, 1);
    EXPECT_EQ(inner->AddChild(std::move(b)), nullptr);
}

// Children are disposed last to first, and before their parent, so a parent's hook runs when its
// children's hooks have finished. The destructors run in another order: the parent first, then the
// children in the order they were disposed.
TEST(ComponentDispose, DisposeRunsChildrenFirstDetachesAndDropsHandlers) {
    // Declared before the probes so that it is destroyed after them; the destructor of outer still
    // writes to it when the test ends.
    std::vector<std::string> log;
    auto outer = std::make_unique<Probe>("outer", &log);
    auto* parent = static_cast<Probe*>(outer->AddChild(std::make_unique<Probe>("parent", &log)));
    parent->AddChild(std::make_unique<Probe>("kid1", &log));
    parent->AddChild(std::make_unique<Probe>("kid2", &log));
    int clicks = 0;
    parent->OnClick().Add(
        Toolkit::EventListener::Function([&](Toolkit::EventContext&) { ++clicks; }));
    auto* kid = parent->GetChildAt(0);
    kid->OnClick().Add(Toolkit::EventListener::Function([&](Toolkit::EventContext&) { ++clicks; }));

    // Disposing an attached child also removes it from its container, which is why outer ends up
    // with no children. The objects stay allocated, so parent and kid can still be queried.
    parent->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose kid2", "dispose kid1", "dispose parent"}));
    EXPECT_EQ(outer->NumChildren(), 0);
    EXPECT_TRUE(parent->IsDisposed());
    EXPECT_TRUE(kid->IsDisposed());
    EXPECT_TRUE(parent->OnClick().IsEmpty());
    EXPECT_TRUE(kid->OnClick().IsEmpty());
    EXPECT_EQ(clicks, 0);
    // Freed only when the disposed objects are (the stage does it each frame).
    EXPECT_EQ(log.size(), 3u);
    // Both parent and kid dangle after this call, so every check that reads them has to come
    // before it.
    Toolkit::Root::FreeDisposedObjects();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose kid2", "dispose kid1", "dispose parent",
                                             "~parent", "~kid2", "~kid1"}));
    outer->Dispose();
    outer->Dispose();  // idempotent
    EXPECT_EQ(std::count(log.begin(), log.end(), "dispose outer"), 1);
}

class ComponentStageTest : public ToolkitTest::ToolkitFixture {};

TEST_F(ComponentStageTest, StageEventsFollowTheTreeOnAndOffTheRoot) {
    std::vector<std::string> log;
    auto group = Group("group", 0, 0, 10, 10);
    Object* inner = group->AddChild(Box("inner", 0, 0, 1, 1));
    // The cast gives both list elements the same type; without it the compiler could not deduce
    // the type of the braced list. Handlers are attached before the group joins the root, or the
    // added events would be missed.
    for (Object* o : {static_cast<Object*>(group.get()), inner}) {
        o->OnAddedToStage().Add(Toolkit::EventListener::Function(
            [&log](Toolkit::EventContext& e) { log.push_back("+" + e.sender->name); }));
        o->OnRemovedFromStage().Add(Toolkit::EventListener::Function(
            [&log](Toolkit::EventContext& e) { log.push_back("-" + e.sender->name); }));
    }
    EXPECT_FALSE(inner->OnStage());
    Component* g = static_cast<Component*>(root->AddChild(std::move(group)));
    EXPECT_TRUE(inner->OnStage());
    // The returned owner must be kept: dropping it would destroy the group together with inner,
    // which is read on the next line.
    std::unique_ptr<Object> back = g->RemoveFromParent();
    EXPECT_FALSE(inner->OnStage());
    EXPECT_EQ(log, (std::vector<std::string>{"+group", "+inner", "-group", "-inner"}));
}

// The single frame does the freeing that the detached test asks for by hand. It also makes the
// probe's destructor run while the local log still exists.
TEST_F(ComponentStageTest, ADisposedChildStaysReadableUntilTheFrameEnds) {
    std::vector<std::string> log;
    auto* p = root->Add(std::make_unique<Probe>("p", &log));
    p->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose p"}));
    EXPECT_TRUE(p->IsDisposed());  // still allocated: a handler may read it after disposing
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"dispose p", "~p"}));
}

// The tween is gone as soon as Dispose returns, not when the object is freed. The frames that
// follow then free the object and advance the tweens, which would expose one still aimed at it.
TEST_F(ComponentStageTest, DisposeKillsTheTweensAimedAtTheObject) {
    Object* o = root->AddChild(Box("o", 0, 0, 10, 10));
    Toolkit::Tweens::Move(*o, {100, 0}, 1);
    ASSERT_TRUE(Toolkit::Tweens::IsTweening(o));
    o->Dispose();
    EXPECT_FALSE(Toolkit::Tweens::IsTweening(o));
    RunFrames(3);  // the tween must not touch the freed object (ASan would say)
}

TEST(ComponentLookup, ControllersAndTransitionsByIndexAndName) {
    auto c = Group("c", 0, 0, 10, 10);
    auto* first = c->AddController(std::make_unique<Toolkit::Controller>("c1"));
    auto* second = c->AddController(std::make_unique<Toolkit::Controller>("c2"));
    auto* t = c->AddTransition(std::make_unique<Toolkit::Transition>("t0"));
    EXPECT_EQ(first->Parent(), c.get());
    EXPECT_EQ(c->GetControllerAt(1), second);
    EXPECT_EQ(c->GetController("c1"), first);
    EXPECT_EQ(c->GetController("c3"), nullptr);
    EXPECT_EQ(c->GetControllerAt(2), nullptr);
    EXPECT_EQ(c->GetTransition("t0"), t);
    EXPECT_EQ(c->GetTransitionAt(0), t);
    EXPECT_EQ(c->GetTransitionAt(1), nullptr);
    EXPECT_EQ(t->Owner(), c.get());
}

TEST(ComponentLookup, ConstructionDoneCallsTheHookOnce) {
    struct Bound : Component {
        int constructed = 0;
        // Starts at -1, which no child count can equal, so a hook that never ran is told apart
        // from one that saw an empty component.
        int childrenSeen = -1;
        void OnConstructed() override {
            ++constructed;
            childrenSeen = NumChildren();
        }
    };
    Bound b;
    b.AddChild(Box("x", 0, 0, 1, 1));
    b.ConstructionDone();
    EXPECT_EQ(b.constructed, 1);
    EXPECT_EQ(b.childrenSeen, 1);
}

}  // namespace
