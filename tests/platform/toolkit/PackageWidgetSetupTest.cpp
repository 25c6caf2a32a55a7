/*
 * Builds one component from a sample package and checks that what the text says of a child arrives
 * in the widget made for it. SetUp loads the text and creates com_main; the tests then fetch
 * children by index and cast them to the expected widget class, so the class is checked along with
 * its fields. Several tests cover a value given both by a package item and by the child that uses
 * it, where the child's wins. Packages, the item source and the factory bindings are shared static
 * state and have to be cleared after use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/EngineFixture.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/ItemSource.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

// What a package says of its widgets reaches them when the builder makes them.
namespace {

using Toolkit::Component;
using Toolkit::Object;
using Toolkit::ObjectFactory;
using Toolkit::Package;

// Adds nothing to Button; being a distinct type lets a cast show that the factory binding was
// used.
class OkButton : public Toolkit::Button {};

}  // namespace

namespace {

// Tests address the children of com_main by index, so a new child belongs at the end. Items may
// refer to ones written later, as c1 does to k1 and p1. Item p1 and child 8 give different values,
// 50 and 150, and k1 and child 10 give different entries, so a test can tell which source won.
constexpr std::string_view kWidgets = R"({
  "name": "Widgets", "id": "widget00",
  "items": [
    {"id": "i1", "name": "img_coin", "kind": "image", "size": [64, 48], "color": "#ff0000",
     "shape": "ellipse"},
    {"id": "b1", "name": "btn_go", "kind": "button", "size": [100, 40],
     "controllers": [{"name": "button", "pages": ["up", "down", "over", "selectedOver"]}],
     "children": [{"index": 0, "kind": "text", "name": "title", "text": "GO"},
                  {"index": 1, "kind": "loader", "name": "icon"}]},
    {"id": "c2", "name": "com_part", "kind": "component", "size": [50, 50]},
    {"id": "c1", "name": "com_main", "kind": "component", "size": [720, 1280],
     "children": [
       {"index": 0, "kind": "text", "name": "text_a", "text": "Hello", "fontSize": 30,
        "color": "#00ff00", "align": "center", "vertAlign": "bottom", "singleLine": true},
       {"index": 1, "kind": "image", "name": "img", "url": "ui://Widgets/img_coin"},
       {"index": 2, "kind": "graph", "name": "gg", "shape": "ellipse", "color": "#0000ff"},
       {"index": 3, "kind": "loader", "name": "gld_part", "url": "ui://widget00c2"},
       {"index": 4, "kind": "loader", "name": "gld_pic", "url": "ui://widget00i1"},
       {"index": 5, "kind": "button", "name": "btn_plain", "url": "ui://widget00b1"},
       {"index": 6, "kind": "button", "name": "btn_titled", "url": "ui://widget00b1",
        "text": "STOP", "icon": "ui://widget00i1"},
       {"index": 7, "kind": "input", "name": "input", "promptText": "type", "maxLength": 4},
       {"index": 8, "kind": "progressBar", "name": "pb", "url": "ui://widget00p1", "value": 150},
       {"index": 9, "kind": "list", "name": "list", "defaultItem": "ui://widget00b1",
        "layout": "row", "lineGap": 4, "columnGap": 6},
       {"index": 10, "kind": "comboBox", "name": "cb_own", "url": "ui://widget00k1",
        "items": ["x", "y", "z"]},
       {"index": 11, "kind": "comboBox", "name": "cb_item", "url": "ui://widget00k1"},
       {"index": 12, "kind": "group", "name": "grp"}]},
    {"id": "k1", "name": "cb_pick", "kind": "comboBox", "size": [120, 30], "items": ["a", "b"]},
    {"id": "p1", "name": "pb_bar", "kind": "progressBar", "size": [200, 20], "max": 200,
     "value": 50,
     "children": [{"index": 0, "kind": "image", "name": "bar", "url": "ui://widget00i1",
                   "size": [200, 20]},
                  {"index": 1, "kind": "text", "name": "title"},
                  {"index": 2, "kind": "image", "name": "marker", "url": "ui://widget00i1",
                   "size": [10, 10], "followBar": true}]}
  ]})";

class PackageWidgetSetupTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs, so
        // object_ may be null there.
        ASSERT_NE(Package::AddPackageFromText(kWidgets, "UI/Widgets"), nullptr)
            << Package::LastError();
        object_ = Package::CreateObject("Widgets", "com_main");
        ASSERT_NE(object_, nullptr);
        main_ = object_->AsComponent();
    }
    void TearDown() override {
        // Members outlive TearDown, so without this reset the widgets would be destroyed after the
        // packages they were built from are removed.
        object_.reset();
        Toolkit::ItemSource::Reset();
        Package::RemoveAllPackages();
    }
    // Yields null when the child is of another class. ASSERT can't be used in a function that
    // returns a value, so this records the failure and goes on; callers must check the pointer
    // before they use it.
    template <class T>
    T* Child(int index) {
        T* child = dynamic_cast<T*>(main_->GetChildAt(index));
        EXPECT_NE(child, nullptr) << index;
        return child;
    }
    std::unique_ptr<Object> object_;
    // Borrowed from object_, and dangling once that is reset.
    Component* main_ = nullptr;
};

TEST_F(PackageWidgetSetupTest, TextFieldsTakeTheirAuthoredLook) {
    auto* text = Child<Toolkit::TextField>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_FLOAT_EQ(text->FontSize(), 30);
    // #00ff00 becomes channels from 0 to 1, with alpha 1 as the text gives none.
    EXPECT_EQ(text->Color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(text->Align(), Toolkit::TextAlign::Center);
    // Both axes share one enum, so bottom arrives as End.
    EXPECT_EQ(text->VerticalAlign(), Toolkit::TextAlign::End);
    EXPECT_TRUE(text->SingleLine());
    auto* input = Child<Toolkit::TextInput>(7);
    ASSERT_NE(input, nullptr);
    input->Insert("abcdef");
    EXPECT_EQ(input->Text(), "abcd");  // the authored limit holds
}

TEST_F(PackageWidgetSetupTest, PicturesAndLoadersComeFromThePackages) {
    auto* image = Child<Toolkit::Image>(1);
    ASSERT_NE(image, nullptr);
    // Fatal, because the optional is dereferenced below.
    ASSERT_TRUE(image->GetPicture().has_value());
    // Shape and colour come from the image item i1; child 1 gives neither.
    EXPECT_TRUE(image->GetPicture()->ellipse);
    EXPECT_EQ(image->GetPicture()->color, (Engine::Color{1, 0, 0, 1}));
    auto* graph = Child<Toolkit::Graph>(2);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetShape(), Toolkit::Graph::Shape::Ellipse);

    // The item behind the URL decides what a loader holds: com_part gives a component, img_coin a
    // picture and no component.
    auto* part = Child<Toolkit::Loader>(3);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->GetComponent(), nullptr);
    EXPECT_EQ(part->GetComponent()->name, "com_part");
    auto* picture = Child<Toolkit::Loader>(4);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetPicture().has_value());
    EXPECT_EQ(picture->GetComponent(), nullptr);
}

TEST_F(PackageWidgetSetupTest, ProgressBarsTakeTheItemRangeAndTheChildValue) {
    auto* bar = Child<Toolkit::ProgressBar>(8);
    ASSERT_NE(bar, nullptr);
    // The child has no max, so the item's 200 stands, while the child's value of 150 replaces the
    // item's 50: 150 / 200 = 0.75.
    EXPECT_DOUBLE_EQ(bar->Max(), 200);
    EXPECT_DOUBLE_EQ(bar->Value(), 150);
    EXPECT_DOUBLE_EQ(bar->ShownPercent(), 0.75);
    // Created directly from the item, with no child entry to override it, the bar keeps the item's
    // own value.
    std::unique_ptr<Object> alone = Package::CreateObject("Widgets", "pb_bar");
    ASSERT_NE(dynamic_cast<Toolkit::ProgressBar*>(alone.get()), nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<Toolkit::ProgressBar*>(alone.get())->Value(), 50);
}

// A marker child rides the end of the filled bar as the value moves.
TEST_F(PackageWidgetSetupTest, AMarkerFollowingTheBarStaysCentredOnItsEnd) {
    auto* bar = Child<Toolkit::ProgressBar>(8);
    ASSERT_NE(bar, nullptr);
    Object* marker = bar->GetChild("marker");
    ASSERT_NE(marker, nullptr);
    // The marker is 10 wide, so its left edge sits 5 before the end of the fill.
    EXPECT_FLOAT_EQ(marker->X(), 150 - 5) << "150 of 200 fills 150 of the 200-wide bar";
    bar->SetValue(0);
    // An empty bar ends at 0, so half of the marker lies left of the bar.
    EXPECT_FLOAT_EQ(marker->X(), -5);
    bar->SetValue(500);
    EXPECT_FLOAT_EQ(marker->X(), 200 - 5) << "clamped to the full bar";
    Object* title = bar->GetChild("title");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->X(), 0) << "only marked children move";
}

// List entries come from the package through the factory, like any child.
TEST_F(PackageWidgetSetupTest, ListItemsAreBuiltAsTheirBoundClass) {
    auto* list = Child<Toolkit::List>(9);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->defaultItem, "ui://widget00b1");
    EXPECT_EQ(list->Layout(), Toolkit::ListLayoutType::SingleRow);
    EXPECT_FLOAT_EQ(list->LineGap(), 4);
    EXPECT_FLOAT_EQ(list->ColumnGap(), 6);
    // Bound by name while the list's defaultItem uses the id form, so both must lead to the same
    // item. The binding has to precede AddItemFromPool, since the class is chosen when the object
    // is made.
    ObjectFactory::SetExtension("ui://Widgets/btn_go", [] { return std::make_unique<OkButton>(); });
    Object* entry = list->AddItemFromPool();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(dynamic_cast<OkButton*>(entry), nullptr);
    // The bound class still gets the title authored in the item.
    EXPECT_EQ(dynamic_cast<OkButton*>(entry)->Title(), "GO");
    // The binding would otherwise carry into later tests and change the class of the buttons built
    // there.
    ObjectFactory::Clear();
}

TEST_F(PackageWidgetSetupTest, ComboBoxesTakeTheChildItemsOverTheItemOnes) {
    auto* own = Child<Toolkit::ComboBox>(10);
    auto* plain = Child<Toolkit::ComboBox>(11);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(plain, nullptr);
    // The child's list replaces the item's rather than adding to it.
    EXPECT_EQ(own->Items(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(plain->Items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(Child<Toolkit::Group>(12), nullptr);
}

TEST_F(PackageWidgetSetupTest, ButtonTitlesComeFromTheItemUnlessTheChildGivesOne) {
    auto* plain = Child<Toolkit::Button>(5);
    auto* titled = Child<Toolkit::Button>(6);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(titled, nullptr);
    // Title() and the text child are checked apart: the button must report the title and also show
    // it.
    EXPECT_EQ(plain->Title(), "GO");
    EXPECT_EQ(plain->TitleField()->Text(), "GO");
    EXPECT_EQ(titled->Title(), "STOP");
    EXPECT_EQ(titled->TitleField()->Text(), "STOP");
    EXPECT_EQ(titled->Icon(), "ui://widget00i1");
    ASSERT_NE(titled->IconLoader(), nullptr);
    // Having the URL isn't enough: the loader named icon inside btn_go must have resolved it to
    // the image.
    EXPECT_TRUE(titled->IconLoader()->GetPicture().has_value());
}

}  // namespace
