/*
 * Draws a rich text, a partly filled image, a graph and a virtual list of 1000 items frame after
 * frame, and checks that 300 frames allocate nothing after 30 frames of warm-up. The constructor
 * sets the global cell maker before the list is given its items, and the destructor takes down the
 * root and the maker again. Frame sets the scroll position, ticks the root and collects the
 * drawing into one reused list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/render/DrawList.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ItemSource.h"
#include "toolkit/List.h"
#include "toolkit/RichTextField.h"
#include "toolkit/Root.h"

namespace {

using BrixelTest::AllocationsDuring;

// A screen of widgets drawn frame after frame, with a virtual list scrolled
// back and forth so that its cells come from and go back to the pool.
class WidgetAllocationTest : public ::testing::Test {
  protected:
    WidgetAllocationTest() {
        root = Toolkit::Root::Create();
        root->SetContentScale(Toolkit::Root::kDefaultDesignWidth,
                              Toolkit::Root::kDefaultDesignHeight);
        // The maker ignores the address it is given and builds each cell in code, so the list's
        // default item needs no package behind it.
        Toolkit::ItemSource::SetComponentMaker(
            [](std::string_view) -> std::unique_ptr<Toolkit::Component> {
                auto cell = std::make_unique<Toolkit::Button>();
                cell->SetSize(200, 50);
                auto title = std::make_unique<Toolkit::TextField>();
                title->name = "title";
                title->SetSize(200, 50);
                cell->Add(std::move(title));
                cell->ConstructionDone();
                return cell;
            });
        auto text = std::make_unique<Toolkit::RichTextField>();
        text->SetSize(400, 100);
        text->SetText("Win [color=#FFCC00][size=40]100[/size][/color] coins\nnow");
        root->Add(std::move(text));
        auto image = std::make_unique<Toolkit::Image>();
        image->SetSize(300, 30);
        image->SetUrl("Sprite/UI/pb");
        image->SetFillMethod(Toolkit::FillMethod::Horizontal);
        image->SetFillAmount(0.4f);
        root->Add(std::move(image));
        auto graph = std::make_unique<Toolkit::Graph>();
        graph->SetSize(100, 100);
        graph->DrawRect(2, {0, 0, 0, 1}, {1, 1, 1, 1});
        root->Add(std::move(graph));
        auto cells = std::make_unique<Toolkit::List>();
        cells->defaultItem = "ui://test0000cell";
        cells->SetPosition(0, 400);
        cells->SetSize(200, 200);
        // Add takes over ownership and hands back a plain pointer, good for as long as the list
        // stays in the root.
        list = root->Add(std::move(cells));
        // The renderer is in place before the items are counted out. It sets the selection both
        // ways from the index, because a cell from the pool may still carry the state of its last
        // item.
        list->itemRenderer = [](int index, Toolkit::Object& item) {
            item.As<Toolkit::Button>()->SetSelected(index % 2 == 0);
        };
        list->SetVirtual();
        list->SetNumItems(1000);
    }
    ~WidgetAllocationTest() override {
        Toolkit::Root::Destroy();
        Toolkit::ItemSource::Reset();
    }

    // The positions run 0, 25, ... 150 over cells 50 high in a view 200 high. At 50 the cells 1 to
    // 4 fill the view exactly; at 75 parts of the cells 1 to 5 show.
    void Frame(int i) {
        // 4 and 5 cells in view in turn: cells leave for the pool and come back.
        list->SetScrollPos(static_cast<float>((i % 7) * 25));
        root->Tick(1.0f / 60, 1.0f / 60);
        draw.Clear();
        root->CollectDraw(draw, 720, 1280);
    }

    Toolkit::Root* root = nullptr;
    Toolkit::List* list = nullptr;
    Engine::DrawList draw;
};

TEST_F(WidgetAllocationTest, DrawingAndScrollingAllocateNothingOnceWarm) {
    // Thirty frames go through all seven scroll positions four times, so the pool has met each of
    // them before the count.
    for (int i = 0; i < 30; ++i) {
        Frame(i);
    }
    ASSERT_GT(draw.Size(), 10u);
    const long allocations = AllocationsDuring([this] {
        for (int i = 0; i < 300; ++i) {
            Frame(i);
        }
    });
    EXPECT_EQ(allocations, 0);
}

}  // namespace
