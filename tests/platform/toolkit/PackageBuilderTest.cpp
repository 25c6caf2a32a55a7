#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "toolkit/Button.h"
#include "toolkit/CastError.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ItemSource.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
#include "toolkit/Transition.h"

namespace {

using ::testing::HasSubstr;
using Toolkit::BoundMember;
using Toolkit::ChildKind;
using Toolkit::Component;
using Toolkit::MemberBinder;
using Toolkit::Object;
using Toolkit::ObjectFactory;
using Toolkit::Package;

constexpr std::string_view kPackage = R"({
  "name": "Demo", "id": "dem00000",
  "items": [
    {"id": "b1", "name": "btn_ok", "kind": "button", "size": [100, 40],
     "controllers": [{"name": "button", "pages": ["up", "down", "over", "selectedOver"]}],
     "children": [{"index": 0, "kind": "text", "name": "title", "text": "OK"}]},
    {"id": "c1", "name": "com_main", "kind": "component", "size": [720, 1280],
     "controllers": [{"name": "mode", "pages": ["a", "b"]}],
     "children": [
       {"index": 0, "kind": "graph", "name": "bg", "size": [720, 1280]},
       {"index": 1, "kind": "button", "name": "btn_first", "url": "ui://dem00000b1",
        "position": [10, 20], "gear": {"controller": 0, "pages": [1]}},
       {"index": 2, "kind": "button", "name": "btn_second", "url": "ui://Demo/btn_ok",
        "size": [200, 80]}],
     "transitions": [{"name": "t0", "keyframes": [
       {"target": 0, "action": "alpha", "duration": 1, "from": [1], "to": [0]}]}]}
  ]})";

// Notes what the component held when its construction hook ran.
struct Recorded {
    int constructed = 0;
    int childrenAtHook = -1;
    int controllersAtHook = -1;
    int transitionsAtHook = -1;
};
Recorded& Seen() {
    static Recorded recorded;
    return recorded;
}

class RecordingComponent : public Component {
  public:
    void OnConstructed() override {
        Component::OnConstructed();
        Seen().constructed++;
        Seen().childrenAtHook = NumChildren();
        Seen().controllersAtHook = NumControllers();
        Seen().transitionsAtHook = NumTransitions();
    }
};

class OkButton : public Toolkit::Button {};

class PackageBuilderTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Seen() = {};
        ASSERT_NE(Package::AddPackageFromText(kPackage, "UI/Demo"), nullptr)
            << Package::LastError();
    }
    void TearDown() override {
        ObjectFactory::Clear();
        Package::RemoveAllPackages();
    }
};

TEST_F(PackageBuilderTest, BuildsTheContentThenRunsTheHookOnce) {
    ObjectFactory::SetExtension("ui://dem00000c1",
                                [] { return std::make_unique<RecordingComponent>(); });
    std::unique_ptr<Object> object = Package::CreateObject("Demo", "com_main");
    auto* main = dynamic_cast<RecordingComponent*>(object.get());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Seen().constructed, 1);
    EXPECT_EQ(Seen().childrenAtHook, 3);
    EXPECT_EQ(Seen().controllersAtHook, 1);
    EXPECT_EQ(Seen().transitionsAtHook, 1);

    EXPECT_EQ(main->name, "com_main");
    EXPECT_EQ(main->Size(), (Engine::Vector2{720, 1280}));
    Object* first = main->GetChildAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "btn_first");
    EXPECT_EQ(first->id, "n1");
    EXPECT_EQ(first->Position(), (Engine::Vector2{10, 20}));
    // Without a size of its own a child takes its item's; with one, its own.
    EXPECT_EQ(first->Size(), (Engine::Vector2{100, 40}));
    EXPECT_EQ(main->GetChildAt(2)->Size(), (Engine::Vector2{200, 80}));
    // A nested component has its own content.
    Component* button = first->AsComponent();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetControllerAt(0), nullptr);
    EXPECT_EQ(button->GetControllerAt(0)->PageCount(), 4);
    EXPECT_EQ(button->GetChildAt(0)->name, "title");
}

TEST_F(PackageBuilderTest, NestedItemsComeFromTheFactoryUnderEitherUrlForm) {
    // Registered by name, asked for by id (child 1) and by name (child 2).
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    std::unique_ptr<Object> main = Package::CreateObjectFromURL("ui://dem00000c1");
    ASSERT_NE(main, nullptr);
    EXPECT_NE(dynamic_cast<OkButton*>(main->AsComponent()->GetChildAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<OkButton*>(main->AsComponent()->GetChildAt(2)), nullptr);
    // Not registered: the plain kind.
    EXPECT_EQ(dynamic_cast<RecordingComponent*>(main.get()), nullptr);
    EXPECT_EQ(Seen().constructed, 0);
}

TEST_F(PackageBuilderTest, OneItemHasOneEntryWhicheverFormRegistersIt) {
    ObjectFactory::SetExtension("ui://dem00000b1", [] { return std::make_unique<Component>(); });
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    EXPECT_EQ(ObjectFactory::Extensions().size(), 1u);
    const ObjectFactory::Extension* byName = ObjectFactory::Resolve("ui://Demo/btn_ok");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, ObjectFactory::Resolve("ui://dem00000b1"));
    EXPECT_NE(dynamic_cast<OkButton*>(byName->creator().get()), nullptr);
    EXPECT_EQ(ObjectFactory::Resolve("ui://dem00000c1"), nullptr);
    ObjectFactory::Clear();
    EXPECT_EQ(ObjectFactory::Resolve("ui://dem00000b1"), nullptr);
}

TEST_F(PackageBuilderTest, GearsAndTransitionsAimAtTheirChildren) {
    std::unique_ptr<Object> object = Package::CreateObject("Demo", "com_main");
    Component* main = object->AsComponent();
    Object* first = main->GetChildAt(1);
    EXPECT_FALSE(first->IsShown());  // shown on page 1 only
    main->GetControllerAt(0)->SetSelectedIndex(1);
    EXPECT_TRUE(first->IsShown());

    Object* bg = main->GetChildAt(0);
    main->GetTransitionAt(0)->Play();
    main->GetTransitionAt(0)->Advance(0.5f, 0.5f);
    EXPECT_NEAR(bg->Alpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(main->Alpha(), 1);
}

TEST_F(PackageBuilderTest, UnknownNamesBuildNothingAndSayWhy) {
    EXPECT_EQ(Package::CreateObject("Demo", "com_none"), nullptr);
    EXPECT_EQ(Package::CreateObject("Nowhere", "com_main"), nullptr);
    EXPECT_EQ(Package::CreateObjectFromURL("ui://dem00000zz"), nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error).size(), 3u);
}

TEST_F(PackageBuilderTest, ARegisteredClassOfTheWrongBaseIsACastError) {
    ObjectFactory::SetExtension("ui://dem00000c1", [] { return std::make_unique<Object>(); });
    try {
        Package::CreateObject("Demo", "com_main");
        FAIL() << "no cast error";
    } catch (const Toolkit::CastError& error) {
        EXPECT_THAT(error.what(), HasSubstr("ui://dem00000c1"));
        EXPECT_THAT(error.what(), HasSubstr("component"));
    }
}

// A class that binds what its table says, as the screen bindings do.
template <std::size_t N>
class Binding : public Component {
  public:
    static inline std::array<BoundMember, N> members{};

    void OnConstructed() override {
        Component::OnConstructed();
        MemberBinder binder(*this, "ui://dem00000c1", members);
        for (std::size_t i = 0; i < N; ++i) {
            switch (members[i].group) {
                case BoundMember::Group::Controller:
                    binder.ControllerAt(i);
                    break;
                case BoundMember::Group::Transition:
                    binder.TransitionAt(i);
                    break;
                case BoundMember::Group::Child:
                    if (members[i].kind == ChildKind::Button) {
                        binder.ChildAt<OkButton>(i);
                    } else {
                        binder.ChildAt<Component>(i);
                    }
                    break;
            }
        }
    }
};

TEST_F(PackageBuilderTest, BindingTheWrongMemberIsACastErrorNamingIt) {
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    struct Case {
        BoundMember member;
        std::vector<std::string> expected;  // empty: binds
    };
    const Case cases[] = {
        {BoundMember::Child(1, "btn_first", ChildKind::Button), {}},
        {BoundMember::Controller(0, "cont_mode"), {}},
        {BoundMember::Transition(0, "t0"), {}},
        {BoundMember::Child(0, "bg", ChildKind::Component),
         {"com_main (ui://dem00000c1)", "child 0 (bg)", "is a graph", "bound as a component"}},
        {BoundMember::Child(7, "extra", ChildKind::Component), {"child 7 (extra) is missing"}},
        {BoundMember::Controller(1, "cont_other"), {"controller 1 (cont_other) is missing"}},
        {BoundMember::Transition(2, "t2"), {"transition 2 (t2) is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.name));
        Binding<1>::members = {c.member};
        ObjectFactory::SetExtension("ui://dem00000c1",
                                    [] { return std::make_unique<Binding<1>>(); });
        if (c.expected.empty()) {
            EXPECT_NE(Package::CreateObject("Demo", "com_main"), nullptr);
            continue;
        }
        try {
            Package::CreateObject("Demo", "com_main");
            ADD_FAILURE() << "no cast error";
        } catch (const Toolkit::CastError& error) {
            for (const std::string& part : c.expected) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
}

TEST_F(PackageBuilderTest, APlainChildWhereABoundClassIsExpectedIsACastError) {
    // btn_ok is not registered here, so child 1 is a plain component.
    Binding<1>::members = {
        BoundMember::Child(1, "btn_first", ChildKind::Button, "ui://dem00000b1")};
    ObjectFactory::SetExtension("ui://dem00000c1", [] { return std::make_unique<Binding<1>>(); });
    EXPECT_THROW(Package::CreateObject("Demo", "com_main"), Toolkit::CastError);
}

}  // namespace

namespace {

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
        "layout": "row", "lineGap": 4, "columnGap": 6}]},
    {"id": "p1", "name": "pb_bar", "kind": "progressBar", "size": [200, 20], "max": 200,
     "value": 50,
     "children": [{"index": 0, "kind": "image", "name": "bar", "url": "ui://widget00i1",
                   "size": [200, 20]},
                  {"index": 1, "kind": "text", "name": "title"}]}
  ]})";

class PackageWidgetsTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        ASSERT_NE(Package::AddPackageFromText(kWidgets, "UI/Widgets"), nullptr)
            << Package::LastError();
        object_ = Package::CreateObject("Widgets", "com_main");
        ASSERT_NE(object_, nullptr);
        main_ = object_->AsComponent();
    }
    void TearDown() override {
        object_.reset();
        Toolkit::ItemSource::Reset();
        Package::RemoveAllPackages();
    }
    template <class T>
    T* Child(int index) {
        T* child = dynamic_cast<T*>(main_->GetChildAt(index));
        EXPECT_NE(child, nullptr) << index;
        return child;
    }
    std::unique_ptr<Object> object_;
    Component* main_ = nullptr;
};

TEST_F(PackageWidgetsTest, TextFieldsTakeTheirAuthoredLook) {
    auto* text = Child<Toolkit::TextField>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_FLOAT_EQ(text->FontSize(), 30);
    EXPECT_EQ(text->Color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(text->Align(), Toolkit::TextAlign::Center);
    EXPECT_EQ(text->VerticalAlign(), Toolkit::TextAlign::End);
    EXPECT_TRUE(text->SingleLine());
    auto* input = Child<Toolkit::TextInput>(7);
    ASSERT_NE(input, nullptr);
    input->Insert("abcdef");
    EXPECT_EQ(input->Text(), "abcd");  // the authored limit holds
}

TEST_F(PackageWidgetsTest, PicturesAndLoadersComeFromThePackages) {
    auto* image = Child<Toolkit::Image>(1);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->GetPicture().has_value());
    EXPECT_TRUE(image->GetPicture()->ellipse);
    EXPECT_EQ(image->GetPicture()->color, (Engine::Color{1, 0, 0, 1}));
    auto* graph = Child<Toolkit::Graph>(2);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetShape(), Toolkit::Graph::Shape::Ellipse);

    auto* part = Child<Toolkit::Loader>(3);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->GetComponent(), nullptr);
    EXPECT_EQ(part->GetComponent()->name, "com_part");
    auto* picture = Child<Toolkit::Loader>(4);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetPicture().has_value());
    EXPECT_EQ(picture->GetComponent(), nullptr);
}

TEST_F(PackageWidgetsTest, ProgressBarsTakeTheItemRangeAndTheChildValue) {
    auto* bar = Child<Toolkit::ProgressBar>(8);
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->Max(), 200);
    EXPECT_DOUBLE_EQ(bar->Value(), 150);
    EXPECT_DOUBLE_EQ(bar->ShownPercent(), 0.75);
    std::unique_ptr<Object> alone = Package::CreateObject("Widgets", "pb_bar");
    ASSERT_NE(dynamic_cast<Toolkit::ProgressBar*>(alone.get()), nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<Toolkit::ProgressBar*>(alone.get())->Value(), 50);
}

// List entries come from the package through the factory, like any child.
TEST_F(PackageWidgetsTest, ListItemsAreBuiltAsTheirBoundClass) {
    auto* list = Child<Toolkit::List>(9);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->defaultItem, "ui://widget00b1");
    EXPECT_EQ(list->Layout(), Toolkit::ListLayoutType::SingleRow);
    EXPECT_FLOAT_EQ(list->LineGap(), 4);
    EXPECT_FLOAT_EQ(list->ColumnGap(), 6);
    ObjectFactory::SetExtension("ui://Widgets/btn_go", [] { return std::make_unique<OkButton>(); });
    Object* entry = list->AddItemFromPool();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(dynamic_cast<OkButton*>(entry), nullptr);
    EXPECT_EQ(dynamic_cast<OkButton*>(entry)->Title(), "GO");
    ObjectFactory::Clear();
}

TEST_F(PackageWidgetsTest, ButtonTitlesComeFromTheItemUnlessTheChildGivesOne) {
    auto* plain = Child<Toolkit::Button>(5);
    auto* titled = Child<Toolkit::Button>(6);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(plain->Title(), "GO");
    EXPECT_EQ(plain->TitleField()->Text(), "GO");
    EXPECT_EQ(titled->Title(), "STOP");
    EXPECT_EQ(titled->TitleField()->Text(), "STOP");
    EXPECT_EQ(titled->Icon(), "ui://widget00i1");
    ASSERT_NE(titled->IconLoader(), nullptr);
    EXPECT_TRUE(titled->IconLoader()->GetPicture().has_value());
}

}  // namespace

namespace {

// A loader that shows its own component would build for ever; the builder stops
// at a depth no screen reaches, says so, and the rest of the screen stands.
TEST_F(PackageBuilderTest, ALoaderShowingItsOwnComponentStopsWithAnError) {
    ASSERT_NE(Package::AddPackageFromText(R"({"name": "Loop", "id": "l00p0000", "items": [
        {"id": "c1", "name": "com_loop", "kind": "component", "size": [10, 10],
         "children": [{"index": 0, "kind": "loader", "name": "gld", "url": "ui://l00p0000c1"}]}
        ]})",
                                          "UI/Loop"),
              nullptr)
        << Package::LastError();
    std::unique_ptr<Object> loop = Package::CreateObject("Loop", "com_loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Log().HasContaining("components nest too deep"));
}

}  // namespace
