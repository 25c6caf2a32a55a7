/*
 * Checks a controller, which holds a list of pages with one selected, and the display gears that
 * tie a child's visibility to those pages. Every accepted change moves the old selection into the
 * previous index and, unless silent, raises onChanged. The fixture turns each event into a string,
 * so the tests can compare the whole history of changes. Gears follow the selection whether or not
 * the event is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "toolkit/Controller.h"

namespace {

using Toolkit::Controller;
using ToolkitTest::Box;
using ToolkitTest::Group;

class ControllerTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        c.name = "state";
        c.AddPage("p0", "idle");
        c.AddPage("p1", "busy");
        c.AddPage("p2", "done");
        // Each entry reads "previous>selected", so going from page 0 to page 2 logs "0>2". The
        // listener is added after the pages, so nothing from the setup can reach the list.
        c.onChanged.Add(Toolkit::Signal<Controller&>::Function([this](Controller& sender) {
            changes.push_back(std::to_string(sender.PreviousIndex()) + ">" +
                              std::to_string(sender.SelectedIndex()));
        }));
    }
    Controller c;
    std::vector<std::string> changes;
};

TEST_F(ControllerTest, SelectionByIndexNameAndIdKeepsThePrevious) {
    // Adding pages selects the first one, with -1 standing for no earlier selection.
    EXPECT_EQ(c.SelectedIndex(), 0);
    EXPECT_EQ(c.PreviousIndex(), -1);
    EXPECT_TRUE(c.SetSelectedPage("done"));
    EXPECT_EQ(c.SelectedIndex(), 2);
    EXPECT_EQ(c.SelectedPageId(), "p2");
    EXPECT_TRUE(c.SetSelectedPageId("p1"));
    EXPECT_EQ(c.SelectedPage(), "busy");
    EXPECT_EQ(c.PreviousPage(), "done");
    EXPECT_TRUE(c.SetSelectedIndex(1));  // the same page: no change, no event
    EXPECT_EQ(changes, (std::vector<std::string>{"0>2", "2>1"}));
}

TEST_F(ControllerTest, SilentSelectionChangesThePageWithoutTheEvent) {
    EXPECT_TRUE(c.SetSelectedIndex(2, true));
    EXPECT_EQ(c.SelectedIndex(), 2);
    EXPECT_EQ(c.PreviousIndex(), 0);
    EXPECT_TRUE(changes.empty());
    // The logged "2>0" shows that the silent change counted: without it the previous index could
    // not be 2.
    c.SetSelectedIndex(0);
    EXPECT_EQ(changes, (std::vector<std::string>{"2>0"}));
}

TEST_F(ControllerTest, OutOfRangeOrUnknownPagesAreRefusedAndTheSelectionStays) {
    c.SetSelectedIndex(1);
    changes.clear();
    EXPECT_FALSE(c.SetSelectedIndex(3));
    EXPECT_FALSE(c.SetSelectedIndex(-1));
    EXPECT_FALSE(c.SetSelectedPage("nope"));
    EXPECT_FALSE(c.SetSelectedPageId("p9"));
    EXPECT_EQ(c.SelectedIndex(), 1);
    EXPECT_EQ(c.PreviousIndex(), 0);
    EXPECT_TRUE(changes.empty());
    // One warning for each of the four refusals above. The empty controller is refused only after
    // this count, so it does not add to it.
    EXPECT_EQ(Log().Texts(Engine::LogType::Warning).size(), 4u);
    EXPECT_TRUE(Engine::LogConsole::HasLineContaining("controller \"state\" refused page nope"));

    Controller empty;
    EXPECT_EQ(empty.SelectedIndex(), -1);
    EXPECT_FALSE(empty.SetSelectedIndex(0));
    EXPECT_EQ(empty.SelectedPage(), "");
}

TEST_F(ControllerTest, DisplayGearShowsAChildOnlyOnItsPages) {
    auto group = Group("g", 0, 0, 10, 10);
    auto* c2 = group->AddController(std::make_unique<Controller>("tabs"));
    c2->AddPage("a", "first");
    c2->AddPage("b", "second");
    c2->AddPage("c", "third");
    Toolkit::Object* onB = group->AddChild(Box("onB", 0, 0, 1, 1));
    Toolkit::Object* onAC = group->AddChild(Box("onAC", 0, 0, 1, 1));
    c2->AddDisplayGear(onB, {"b"});
    c2->AddDisplayGear(onAC, {"a", "c"});
    // The rows give the expected visibility of both children per page. Page 0 is already current,
    // so the first row covers the state before any change of page.
    const struct {
        int page;
        bool b, ac;
    } expected[] = {{0, false, true}, {1, true, false}, {2, false, true}};
    for (const auto& e : expected) {
        c2->SetSelectedIndex(e.page, e.page == 2);  // silent selection moves the gears too
        EXPECT_EQ(onB->IsShown(), e.b) << e.page;
        EXPECT_EQ(onAC->IsShown(), e.ac) << e.page;
    }
    // Its own visibility still counts.
    onAC->SetVisible(false);
    EXPECT_FALSE(onAC->IsShown());
    EXPECT_TRUE(onAC->Visible() == false);

    // A child moved elsewhere keeps its gear; a freed one is skipped.
    auto other = Group("other", 0, 0, 10, 10);
    other->AdoptChild(onAC);
    // The gear now allows onAC, but it stays hidden until its own flag is set on the next line:
    // both have to agree.
    c2->SetSelectedIndex(0);
    onAC->SetVisible(true);
    EXPECT_TRUE(onAC->IsShown());
    c2->SetSelectedIndex(1);
    EXPECT_FALSE(onAC->IsShown());
    // Removing and resetting destroys onB while the controller still has a gear for it. The next
    // page change runs through the gears and has to skip that one.
    std::unique_ptr<Toolkit::Object> gone = group->RemoveChild(onB);
    gone.reset();
    c2->SetSelectedIndex(2);  // must not touch the freed child (ASan would say)
    EXPECT_TRUE(onAC->IsShown());
}

}  // namespace
