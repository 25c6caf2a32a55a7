/*
 * Exercises a list as it pools, lays out, scrolls, selects and clips its items. The fixture's
 * component maker counts each request in `made`, and the list's renderer logs index and item in
 * `rendered`, so a test can tell a reused item from a new one and check the order of rendering.
 * Default items are 50 high, and the scroll and tap numbers rest on that. In virtual lists only
 * the cells in view exist as children, so a data index and a child index differ once the list has
 * scrolled.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::Button;
using Toolkit::List;
using Toolkit::ListLayoutType;
using Toolkit::ListSelectionMode;
using Toolkit::Object;

constexpr const char* kItem = "ui://p8kk46r1item";
constexpr const char* kBig = "ui://p8kk46r1big";

class ListTest : public WidgetFixture {
  protected:
    ListTest() {
        // The maker is set through a static call but captures this fixture, so each test installs
        // its own and counts into its own `made`.
        Toolkit::ItemSource::SetComponentMaker(
            [this](std::string_view url) -> std::unique_ptr<Toolkit::Component> {
                // Counted before the URL is looked at, so a request that ends in null counts as
                // well.
                ++made;
                if (url == kItem) {
                    auto item = std::make_unique<Button>();
                    item->SetSize(100, 50);
                    return item;
                }
                if (url == kBig) {
                    auto item = std::make_unique<Toolkit::Component>();
                    item->SetSize(100, 80);
                    return item;
                }
                return nullptr;
            });
    }
    // The default 200 x 200 view holds exactly four 50-high items. The stage takes the list over,
    // and the caller gets a plain pointer to work with.
    List* MakeList(float w = 200, float h = 200) {
        auto list = std::make_unique<List>();
        list->name = "list_brush";
        list->defaultItem = kItem;
        list->SetSize(w, h);
        List* raw = OnStage(std::move(list));
        // Set before a test gives the list a count, so the first fill is logged too.
        raw->itemRenderer = [this](int index, Object& item) {
            rendered.emplace_back(index, &item);
        };
        return raw;
    }
    // Drops the item pointers so that a test can compare the order alone. Repeated renders of one
    // index stay in the result.
    std::vector<int> RenderedIndexes() const {
        std::vector<int> out;
        for (const auto& r : rendered) {
            out.push_back(r.first);
        }
        return out;
    }

    int made = 0;
    std::vector<std::pair<int, Object*>> rendered;
};

TEST_F(ListTest, PoolGivesBackTheItemsReturnedToIt) {
    List* list = MakeList();
    Object* first = list->AddItemFromPool();
    Object* big = list->AddItemFromPool(kBig);
    EXPECT_EQ(made, 2);
    list->RemoveChildToPool(first);
    // With `first` gone, `big` has moved down to index 0.
    list->RemoveChildToPoolAt(0);  // big
    EXPECT_EQ(list->NumChildren(), 0);
    EXPECT_EQ(list->PoolCount(), 2);
    // Each item comes back from the pool of its own URL.
    EXPECT_EQ(list->AddItemFromPool(kBig), big);
    EXPECT_EQ(list->AddItemFromPool(), first);
    // Still two, because both requests were met from the pool and the maker was not called again.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(list->PoolCount(), 0);
}

TEST_F(ListTest, NumItemsAddsAndRemovesPooledItemsThenRendersEach) {
    List* list = MakeList();
    list->SetNumItems(5);
    EXPECT_EQ(list->NumChildren(), 5);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The renderer must receive the very item that sits at that child index.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rendered[static_cast<std::size_t>(i)].second, list->GetChildAt(i));
    }
    rendered.clear();
    // Going from five to two sends three items to the pool and renders 0 and 1 again.
    list->SetNumItems(2);
    EXPECT_EQ(list->NumChildren(), 2);
    EXPECT_EQ(list->PoolCount(), 3);
    // Two items come back from the pool and all four are rendered, which adds 0, 1, 2, 3 to the 0,
    // 1 logged by the shrink.
    list->SetNumItems(4);
    EXPECT_EQ(made, 5) << "the pool served the items again";
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1, 0, 1, 2, 3}));
    // The end index is not included: children 1 and 2 leave, and two of the four stay.
    list->RemoveChildrenToPool(1, 3);
    EXPECT_EQ(list->NumChildren(), 2);
}

TEST_F(ListTest, ItemsAreLaidOutWithGapsAndScrolled) {
    List* list = MakeList();
    list->SetLineGap(10);
    list->SetNumItems(4);  // 50 high each: at 0, 60, 120, 180
    EXPECT_FLOAT_EQ(list->GetChildAt(3)->Y(), 180);
    // Four items of 50 and three gaps of 10 make 230, which is 30 more than the 200-high view.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 230);
    EXPECT_FLOAT_EQ(list->MaxScrollPos(), 30);
    list->SetScrollPos(100);
    EXPECT_FLOAT_EQ(list->ScrollPos(), 30) << "clamped to the content";
    // Scrolling moves the children themselves, so Y is relative to the view: 180 - 30 = 150.
    EXPECT_FLOAT_EQ(list->GetChildAt(3)->Y(), 150);
    list->SetLayout(ListLayoutType::FlowHorizontal);
    list->SetColumnGap(0);
    // Two 100-wide items per 200-wide row.
    EXPECT_FLOAT_EQ(list->GetChildAt(1)->X(), 100);
    EXPECT_FLOAT_EQ(list->GetChildAt(2)->X(), 0);
    // Adding the scroll position back gives the place in the content: the second row starts after
    // 50 of item and 10 of gap.
    EXPECT_FLOAT_EQ(list->GetChildAt(2)->Y() + list->ScrollPos(), 60);
    list->ResizeToFit();
    // Two rows and one gap: 50 + 10 + 50.
    EXPECT_FLOAT_EQ(list->Height(), 110);
}

TEST_F(ListTest, VirtualListMakesOnlyTheItemsInView) {
    List* list = MakeList(200, 200);
    list->SetVirtual();
    list->SetNumItems(1000);
    EXPECT_EQ(list->NumItems(), 1000);
    EXPECT_EQ(list->NumChildren(), 4);  // 50-high cells in 200
    // Leaves room for one item beyond the four shown, but not for one per data entry.
    EXPECT_LE(made, 5);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->ContentHeight(), 50000);

    rendered.clear();
    list->SetScrollPos(125);  // shows cells 2 (100..150) to 6 (300..350)
    EXPECT_EQ(list->NumChildren(), 5);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{2, 3, 4, 5, 6}));
    // Cell 2 starts at 100 in the content, and 100 - 125 = -25, so its upper half is cut off.
    EXPECT_FLOAT_EQ(list->GetChildAt(0)->Y(), -25);
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 2);
    // The child index counts from the first cell shown: 6 - 2 = 4. An item outside the view has no
    // child and gives -1.
    EXPECT_EQ(list->ItemIndexToChildIndex(6), 4);
    EXPECT_EQ(list->ItemIndexToChildIndex(0), -1);
    EXPECT_LE(made, 6);
}

TEST_F(ListTest, ScrollToViewBringsAnItemIn) {
    List* list = MakeList(200, 200);
    list->SetVirtual();
    list->SetNumItems(1000);
    list->ScrollToView(500);
    // Item 500 lies below the view, so it is brought to the bottom edge: it ends at 25050, less
    // the view's 200.
    EXPECT_FLOAT_EQ(list->ScrollPos(), 500 * 50 + 50 - 200);
    EXPECT_NE(list->ItemIndexToChildIndex(500), -1);
    list->ScrollToView(10);
    // Item 10 lies above the view, so it is brought to the top edge at 10 * 50.
    EXPECT_FLOAT_EQ(list->ScrollPos(), 500);
    // Item 12 covers 600 to 650, inside the view's 500 to 700.
    list->ScrollToView(12);
    EXPECT_FLOAT_EQ(list->ScrollPos(), 500) << "already in view";
    list->ScrollToView(5000);
    EXPECT_FLOAT_EQ(list->ScrollPos(), 500) << "out of range does nothing";
}

TEST_F(ListTest, ShrinkingTheDataCountKeepsTheScrollInRange) {
    List* list = MakeList(200, 200);
    list->SetVirtual();
    list->SetNumItems(100);
    list->SetScrollPos(4000);
    list->SetNumItems(10);
    // Ten items are 500 high, so the furthest scroll is 500 - 200 = 300, and the old 4000 is
    // pulled back to it.
    EXPECT_FLOAT_EQ(list->ScrollPos(), 300);
    EXPECT_EQ(list->ChildIndexToItemIndex(list->NumChildren() - 1), 9);
}

TEST_F(ListTest, DragScrollsAndDoesNotClickAnItem) {
    List* list = MakeList(200, 200);
    list->SetVirtual();
    list->SetNumItems(100);
    int clicks = 0;
    list->onClickItem.Add([&](Object&) { ++clicks; });
    Press({50, 150});
    Move({50, 60});
    // The content follows the pointer one to one: 150 - 60 = 90.
    EXPECT_FLOAT_EQ(list->ScrollPos(), 90);
    Release({50, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->SelectedIndex(), -1);
    // A small wobble is still a tap.
    Press({50, 30});
    // Four units of travel still count as a tap, while the 90 above counted as a drag.
    Move({50, 26});
    Release({50, 26});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, ClickingAnItemSelectsItAndReportsIt) {
    List* list = MakeList(200, 200);
    list->SetVirtual();
    list->SetNumItems(100);
    list->SetScrollPos(100);  // cell 2 at the top
    std::vector<Object*> clicked;
    list->onClickItem.Add([&](Object& item) { clicked.push_back(&item); });
    // At scroll 100, y = 60 in the view is 160 in the content, and cell 3 covers 150 to 200.
    Tap({50, 60});  // cell 3
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(list->ChildIndexToItemIndex(list->GetChildIndex(clicked[0])), 3);
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_TRUE(clicked[0]->As<Button>()->Selected());
    Tap({50, 10});  // cell 2
    EXPECT_EQ(list->Selection(), (std::vector<int>{2}));
    // Nothing has scrolled since the first tap, so this pointer is still the cell that shows item
    // 3.
    EXPECT_FALSE(clicked[0]->As<Button>()->Selected());

    // The selection belongs to the data index, not the cell that showed it.
    list->SetScrollPos(1000);
    EXPECT_EQ(list->ItemIndexToChildIndex(2), -1);
    // These cells show items from 20 on, so none may carry over the selected look of item 2.
    for (int i = 0; i < list->NumChildren(); ++i) {
        EXPECT_FALSE(list->GetChildAt(i)->As<Button>()->Selected());
    }
    list->SetScrollPos(100);
    EXPECT_TRUE(list->GetChildAt(list->ItemIndexToChildIndex(2))->As<Button>()->Selected());
}

TEST_F(ListTest, MultipleSelectionTogglesAndNoneSelectsNothing) {
    List* list = MakeList();
    list->selectionMode = ListSelectionMode::Multiple;
    list->SetNumItems(3);
    Tap({50, 10});
    // y = 110 falls in item 2, which covers 100 to 150.
    Tap({50, 110});
    EXPECT_EQ(list->Selection(), (std::vector<int>{0, 2}));
    Tap({50, 10});
    EXPECT_EQ(list->Selection(), (std::vector<int>{2}));
    list->selectionMode = ListSelectionMode::None;
    // Removes what the earlier taps left, so that -1 below shows the last tap selected nothing.
    list->ClearSelection();
    Tap({50, 60});
    EXPECT_EQ(list->SelectedIndex(), -1);
}

// The maker answers null for this URL, yet the caller still gets an object with a width, and the
// warning names both the list and the URL.
TEST_F(ListTest, UnknownItemUrlWarnsAndStandsInACell) {
    List* list = MakeList();
    Object* item = list->AddItemFromPool("ui://p8kk46r1none");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Warned("list_brush"));
    EXPECT_TRUE(Warned("ui://p8kk46r1none"));
    EXPECT_GT(item->Width(), 0);
}

TEST_F(ListTest, ItemsAreClippedToTheList) {
    // Three items need 150, so the last one crosses the 120-high edge.
    List* list = MakeList(200, 120);
    list->SetNumItems(3);
    const auto& commands = Draw().Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().kind, Engine::DrawCommand::Kind::PushClip);
    EXPECT_FLOAT_EQ(commands.front().rect.height, 120);
    // With the clip pushed first and popped last, the drawing of the items falls between the two.
    EXPECT_EQ(commands.back().kind, Engine::DrawCommand::Kind::PopClip);
}

}  // namespace
