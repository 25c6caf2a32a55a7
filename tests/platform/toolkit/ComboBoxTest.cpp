#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/ComboBox.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::ComboBox;

class ComboBoxTest : public WidgetFixture {
  protected:
    // A 300 x 50 box at (100, 100) with a "title" field, three countries.
    ComboBox* MakeCombo() {
        auto combo = std::make_unique<ComboBox>();
        combo->name = "com_country";
        combo->SetPosition(100, 100);
        combo->SetSize(300, 50);
        auto title = std::make_unique<Toolkit::TextField>();
        title->name = "title";
        title->SetTouchable(false);
        titleField = combo->Add(std::move(title));
        combo->ConstructionDone();
        ComboBox* raw = OnStage(std::move(combo));
        raw->SetItems({"Indonesia", "India", "Brazil"});
        raw->SetValues({"ID", "IN", "BR"});
        raw->onChanged.Add([this](ComboBox& c) { changes.push_back(c.Value()); });
        return raw;
    }
    // The root point of popup row `row` (rows start under the box at y 150).
    static Engine::Vector2 Row(int row) {
        return {150, 150 + ComboBox::kRowHeight * (static_cast<float>(row) + 0.5f)};
    }

    Toolkit::TextField* titleField = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ComboBoxTest, ItemsSelectTheFirstAndShowItInTheTitle) {
    ComboBox* combo = MakeCombo();
    EXPECT_EQ(combo->SelectedIndex(), 0);
    EXPECT_EQ(titleField->Text(), "Indonesia");
    EXPECT_TRUE(combo->SetSelectedIndex(2));
    EXPECT_EQ(combo->Text(), "Brazil");
    EXPECT_EQ(combo->Value(), "BR");
    EXPECT_FALSE(combo->SetSelectedIndex(3));
    EXPECT_EQ(combo->SelectedIndex(), 2) << "refused: the selection stays";
    EXPECT_TRUE(changes.empty()) << "code changes fire nothing";
}

TEST_F(ComboBoxTest, TapOpensThePopupAndARowSelects) {
    ComboBox* combo = MakeCombo();
    Tap({150, 120});
    ASSERT_TRUE(combo->IsPopupShown());
    Toolkit::List* popup = combo->Popup();
    EXPECT_EQ(popup->Parent(), &Root());
    EXPECT_EQ(popup->NumItems(), 3);
    EXPECT_FLOAT_EQ(popup->LocalToRoot({0, 0}).y, 150);
    Tap(Row(1));
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ(popup->Parent(), nullptr);
    EXPECT_EQ(combo->Text(), "India");
    EXPECT_EQ(titleField->Text(), "India");
    EXPECT_EQ(changes, (std::vector<std::string>{"IN"}));
    // The same row again changes nothing.
    Tap({150, 120});
    Tap(Row(1));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ComboBoxTest, PressElsewhereClosesThePopupWithoutChange) {
    ComboBox* combo = MakeCombo();
    Tap({150, 120});
    Tap({600, 1100});
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ(combo->SelectedIndex(), 0);
    EXPECT_TRUE(changes.empty());
    Tap({150, 120});
    Tap({150, 120});
    EXPECT_FALSE(combo->IsPopupShown()) << "a second tap on the box closes it";
}

TEST_F(ComboBoxTest, DisposingWithThePopupOpenTakesThePopupAway) {
    ComboBox* combo = MakeCombo();
    Tap({150, 120});
    const int before = Root().NumChildren();
    combo->Dispose();
    EXPECT_EQ(Root().NumChildren(), before - 2);
    Tap(Row(0));  // nothing there any more, and nothing crashes
}

TEST_F(ComboBoxTest, EmptyComboShowsNoPopup) {
    ComboBox* combo = MakeCombo();
    combo->SetItems({});
    EXPECT_EQ(combo->SelectedIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    Tap({150, 120});
    EXPECT_FALSE(combo->IsPopupShown());
}

}  // namespace
