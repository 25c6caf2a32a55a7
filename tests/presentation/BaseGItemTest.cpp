/*
 * Checks the life of list items and views: binding a component, taking data, adding and removing
 * listeners, and letting go on Dispose. Small subclasses record the protected hooks, so the tests
 * can compare what ran and in what order. Data reaches an item as std::any and is either converted
 * to the item's type or kept as it is.
 */
#include "presentation/screens/BaseGItem.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "presentation/screens/BaseView.h"
#include "toolkit/Button.h"
#include "toolkit/CastError.h"
#include "toolkit/Component.h"

namespace {

using QuorelCore::BaseGItem;

struct Journal {
    std::vector<std::string> lines;
};

// Templated on the base so that the same recorder serves items with a data type and items without
// one.
template <class Base>
class JournalItem : public Base {
  public:
    using Base::Base;
    // Must be set before Init, SetData or Dispose, because the hooks use it without a null check.
    Journal* journal = nullptr;

  protected:
    void OnRefreshUI() override { journal->lines.push_back("refresh"); }
    void AddListener() override { journal->lines.push_back("add"); }
    void RemoveListener() override { journal->lines.push_back("remove"); }
};

TEST(BaseGItemTest, KeepsTheBoundComponentAndRefreshesOnData) {
    Toolkit::Button button;
    JournalItem<BaseGItem<Toolkit::Button, int>> item(nullptr, &button);
    Journal journal;
    item.journal = &journal;
    EXPECT_EQ(item.ui, &button);
    EXPECT_EQ(item.index, -1);
    item.Init();
    item.SetData(std::any(7));
    item.Dispose();
    EXPECT_EQ(item.data, 7);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"add", "refresh", "remove"}));

    // Without a data type the item keeps the std::any itself, and the reader casts it. SetData
    // works here although Init was never called.
    JournalItem<BaseGItem<Toolkit::Button>> untyped(&button);
    untyped.journal = &journal;
    untyped.SetData(std::any(std::string("any")));
    EXPECT_EQ(std::any_cast<std::string>(untyped.data), "any");
}

// The component is checked in the constructor and the data in SetData, so a wrong type shows up at
// the call that passed it.
TEST(BaseGItemTest, ComponentOrDataOfAnotherClassIsACastError) {
    Toolkit::Component plain;
    plain.name = "com_plain";
    using Typed = BaseGItem<Toolkit::Button, int>;
    using Untyped = BaseGItem<Toolkit::Button>;
    EXPECT_THROW(Typed item(nullptr, &plain), Toolkit::CastError);
    EXPECT_THROW(Untyped item{&plain}, Toolkit::CastError);

    Toolkit::Button button;
    Typed item(&button);
    EXPECT_THROW(item.SetData(std::any(std::string("seven"))), Toolkit::CastError);
    // The failed conversion leaves the previous value, here the initial 0, untouched.
    EXPECT_EQ(item.data, 0);
}

class CountingView : public QuorelCore::BaseView {
  public:
    int added = 0;

  protected:
    void AddListener() override { ++added; }
    void RemoveListener() override {}
};

class BaseViewTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(BaseViewTest, InitMakesLoaderAndReferencesAndDisposeDropsThem) {
    CountingView view;
    view.Init();
    EXPECT_NE(view.loader(), nullptr);
    EXPECT_NE(view.uiCtrlDispatcher, nullptr);
    // Init leaves the manager unset, unlike the loader and the dispatcher, so a view cannot count
    // on it here.
    EXPECT_EQ(view.uiMgr, nullptr);
    EXPECT_EQ(view.added, 1);
    view.Dispose();
    EXPECT_EQ(view.loader(), nullptr);
    EXPECT_EQ(view.uiCtrlDispatcher, nullptr);
}

}  // namespace
