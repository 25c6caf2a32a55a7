/*
 * Checks the order in which a GCtrl controller is bound, initialised and redrawn, using a subclass
 * that writes each hook call into a list owned by the fixture. Create builds the controller, binds
 * the component and then runs the hooks; SetData later stores a value and redraws.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "presentation/screens/GCtrl.h"
#include "support/EngineFixture.h"
#include "toolkit/Component.h"

namespace {

struct StarCell : Toolkit::Component {};
struct OtherCell : Toolkit::Component {};

// Records its hooks in order, and whether its own field was set when they ran.
class StarCtrl : public QuorelCore::GCtrl<StarCell> {
  public:
    // `index` is set in this constructor, so a journal entry of 7 proves that OnBind ran after the
    // subclass was fully built; a hook called from the base constructor could not reach this
    // override.
    StarCtrl(Toolkit::Object* component, std::vector<std::string>& calls)
        : GCtrl(component), calls_(calls), index(7) {}

    void OnBind() override { calls_.push_back("OnBind index=" + std::to_string(index)); }
    void InitUI() override {
        calls_.push_back("InitUI");
        // The base version still runs, so the override only adds a journal entry.
        GCtrl::InitUI();
    }
    void AddListener() override { calls_.push_back("AddListener"); }
    void OnFreshView() override {
        calls_.push_back(mData.has_value() ? "Fresh " + std::any_cast<std::string>(mData)
                                           : "Fresh null");
    }

  private:
    std::vector<std::string>& calls_;

  public:
    int index;
};

class GCtrlTest : public BrixelTest::EngineFixture {
  protected:
    std::vector<std::string> calls;
};

TEST_F(GCtrlTest, CreateBindsThenInitialisesTheWholeController) {
    StarCell cell;
    auto star = QuorelCore::GCtrl<StarCell>::Create<StarCtrl>(&cell, calls);
    EXPECT_EQ(star->ui, &cell);
    EXPECT_NE(star->uiCtrlDispatcher, nullptr);
    EXPECT_NE(star->ctrlDispatcher, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnBind index=7", "InitUI", "AddListener"}));
}

// The cast to the expected class fails and gives null, so hooks must cope with a null `ui`.
TEST_F(GCtrlTest, AComponentOfAnotherClassLeavesUiNullAndStillRunsTheHooks) {
    OtherCell cell;
    auto star = QuorelCore::GCtrl<StarCell>::Create<StarCtrl>(&cell, calls);
    EXPECT_EQ(star->ui, nullptr);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(GCtrlTest, SetDataKeepsTheDataAndRedrawsEvenForNull) {
    StarCell cell;
    auto star = QuorelCore::GCtrl<StarCell>::Create<StarCtrl>(&cell, calls);
    calls.clear();
    star->SetData(std::string("lit"));
    // The braces make an empty std::any, which replaces "lit" and still causes a redraw.
    star->SetData({});
    EXPECT_FALSE(star->mData.has_value());
    EXPECT_EQ(calls, (std::vector<std::string>{"Fresh lit", "Fresh null"}));
}

}  // namespace
