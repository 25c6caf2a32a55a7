/*
 * Loads packages from JSON text, builds objects from them and checks the finished tree: children,
 * controllers, gears, transitions, list entries and starting pages. Classes registered with the
 * factory replace the plain ones, and their construction hook runs once the content is in place,
 * which is when members are bound. Some mistakes are refused when the package is loaded, others
 * are logged while the object is built, and a class that does not fit raises a CastError.
 * Packages, factory entries, the hook's record and the binding tables are all static, so their
 * setup must come before the object is created.
 */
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
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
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

// The two buttons differ on purpose: btn_first names its item by id and gives no size, btn_second
// names it by package and name and gives its own. The gear ties btn_first to page 1 of controller
// 0, and the transition fades child 0 rather than the component.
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
    // -1 stands for a hook that has not run, which a count of 0 could not be told from.
    int childrenAtHook = -1;
    int controllersAtHook = -1;
    int transitionsAtHook = -1;
};
// The component is created inside the builder, so the hook reports through this shared record and
// not through a pointer to the test.
Recorded& Seen() {
    static Recorded recorded;
    return recorded;
}

class RecordingComponent : public Component {
  public:
    // Takes its counts inside the hook, because looking at the finished object could not show
    // whether the content was there in time.
    void OnConstructed() override {
        Component::OnConstructed();
        Seen().constructed++;
        Seen().childrenAtHook = NumChildren();
        Seen().controllersAtHook = NumControllers();
        Seen().transitionsAtHook = NumTransitions();
    }
};

// An empty subclass whose type shows that a button came from the registered creator and not from
// the plain kind.
class OkButton : public Toolkit::Button {};

class PackageBuilderTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // The record outlives a single test, so it is set back before each one.
        Seen() = {};
        // A failed assertion here keeps the test body from running and prints the loader's own
        // reason.
        ASSERT_NE(Package::AddPackageFromText(kPackage, "UI/Demo"), nullptr)
            << Package::LastError();
    }
    void TearDown() override {
        // Entries and packages left behind would change what the next test builds.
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
    // The nested buttons are of other classes, so this counts the outer component alone.
    EXPECT_EQ(Seen().constructed, 1);
    EXPECT_EQ(Seen().childrenAtHook, 3);
    EXPECT_EQ(Seen().controllersAtHook, 1);
    EXPECT_EQ(Seen().transitionsAtHook, 1);

    EXPECT_EQ(main->name, "com_main");
    EXPECT_EQ(main->Size(), (Engine::Vector2{720, 1280}));
    Object* first = main->GetChildAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "btn_first");
    // The package text gives this child no id; the builder makes one that ends in its index, 1.
    EXPECT_EQ(first->id, "n1");
    EXPECT_EQ(first->Position(), (Engine::Vector2{10, 20}));
    // Without a size of its own a child takes its item's; with one, its own.
    EXPECT_EQ(first->Size(), (Engine::Vector2{100, 40}));
    EXPECT_EQ(main->GetChildAt(2)->Size(), (Engine::Vector2{200, 80}));
    // A nested component has its own content.
    Component* button = first->AsComponent();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetControllerAt(0), nullptr);
    // The button brings the four pages of its own item, while its parent's controller has two.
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
    // Item c1 has no registration in this test, so no recording component was built, not even for
    // a moment.
    EXPECT_EQ(Seen().constructed, 0);
}

TEST_F(PackageBuilderTest, GearsAndTransitionsAimAtTheirChildren) {
    std::unique_ptr<Object> object = Package::CreateObject("Demo", "com_main");
    Component* main = object->AsComponent();
    Object* first = main->GetChildAt(1);
    // The controller starts on page 0, and the gear lists only page 1.
    EXPECT_FALSE(first->IsShown());  // shown on page 1 only
    main->GetControllerAt(0)->SetSelectedIndex(1);
    EXPECT_TRUE(first->IsShown());

    Object* bg = main->GetChildAt(0);
    main->GetTransitionAt(0)->Play();
    // The transition is moved on by hand: half of its one second, from 1 to 0, gives 0.5.
    main->GetTransitionAt(0)->Advance(0.5f, 0.5f);
    EXPECT_NEAR(bg->Alpha(), 0.5f, 1e-4);
    // Target 0 means the child at index 0, so the component that owns the transition keeps its
    // alpha.
    EXPECT_FLOAT_EQ(main->Alpha(), 1);
}

TEST_F(PackageBuilderTest, UnknownNamesBuildNothingAndSayWhy) {
    EXPECT_EQ(Package::CreateObject("Demo", "com_none"), nullptr);
    EXPECT_EQ(Package::CreateObject("Nowhere", "com_main"), nullptr);
    EXPECT_EQ(Package::CreateObjectFromURL("ui://dem00000zz"), nullptr);
    // One error for each failed call: an unknown item name, an unknown package and an unknown item
    // id.
    EXPECT_EQ(Log().Texts(Engine::LogType::Error).size(), 3u);
}

TEST_F(PackageBuilderTest, ARegisteredClassOfTheWrongBaseIsACastError) {
    // Registration accepts this creator; the mismatch only comes out when the item, which is a
    // component, is built.
    ObjectFactory::SetExtension("ui://dem00000c1", [] { return std::make_unique<Object>(); });
    try {
        Package::CreateObject("Demo", "com_main");
        // Reached only if nothing was thrown. The message must then name both the item's URL and
        // the base that was needed.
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
    // Static, so that a creator without captures can build the class and the hook can still find
    // its table. It has to be filled before the object is created.
    static inline std::array<BoundMember, N> members{};

    // Binds inside the hook, since children, controllers and transitions are in place by then. An
    // error thrown by the binder passes out through the call that creates the object.
    void OnConstructed() override {
        Component::OnConstructed();
        MemberBinder binder(*this, "ui://dem00000c1", members);
        // The index is the place in the table and not the member's index in the component: entry 0
        // may well describe child 7.
        for (std::size_t i = 0; i < N; ++i) {
            switch (members[i].group) {
                case BoundMember::Group::Controller:
                    binder.ControllerAt(i);
                    break;
                case BoundMember::Group::Transition:
                    binder.TransitionAt(i);
                    break;
                case BoundMember::Group::Child:
                    // An entry of the button kind is bound as OkButton and not as a plain button,
                    // so a child of the base class is refused too.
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
    // Needed for the first case, where child 1 must really be an OkButton to bind.
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    struct Case {
        BoundMember member;
        std::vector<std::string> expected;  // empty: binds
    };
    // The first three cases bind. The next has the right index but the wrong kind, as child 0 is a
    // graph. The last three point past the end: there are three children, one controller and one
    // transition.
    const Case cases[] = {
        {BoundMember::Child(1, "btn_first", ChildKind::Button), {}},
        {BoundMember::Controller(0, "cont_mode"), {}},
        {BoundMember::Transition(0, "t0"), {}},
        {BoundMember::Child(0, "bg", ChildKind::Component),
         {"Demo/com_main (ui://dem00000c1)", "child 0 (bg)", "is a graph", "bound as a component"}},
        {BoundMember::Child(7, "extra", ChildKind::Component), {"child 7 (extra) is missing"}},
        {BoundMember::Controller(1, "cont_other"), {"controller 1 (cont_other) is missing"}},
        {BoundMember::Transition(2, "t2"), {"transition 2 (t2) is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.name));
        // Swapped before each build, because the hook reads the table while the object is being
        // created.
        Binding<1>::members = {c.member};
        // Registering the same URL again replaces the entry from the case before.
        ObjectFactory::SetExtension("ui://dem00000c1",
                                    [] { return std::make_unique<Binding<1>>(); });
        // No check for an error is needed here: a CastError would leave the test body and fail the
        // test.
        if (c.expected.empty()) {
            EXPECT_NE(Package::CreateObject("Demo", "com_main"), nullptr);
            continue;
        }
        try {
            Package::CreateObject("Demo", "com_main");
            // Records the failure and goes on to the next case, where FAIL would leave the whole
            // test.
            ADD_FAILURE() << "no cast error";
        } catch (const Toolkit::CastError& error) {
            // The message is checked in parts, so its wording between them may change. For the
            // graph it must give the item, the child, the kind found and the kind wanted.
            for (const std::string& part : c.expected) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
}

// A list authored with its entries starts with them, in order, each built
// from the factory as any child is (the screens take them as their classes).
TEST_F(PackageBuilderTest, AListStartsWithItsAuthoredEntries) {
    // This package is loaded beside Demo, and its list takes entries by id, from the other package
    // and by name, so all three ways are covered.
    ASSERT_NE(Package::AddPackageFromText(R"({"name": "Lists", "id": "lst00000", "items": [
        {"id": "e1", "name": "com_entry", "kind": "component", "size": [100, 20]},
        {"id": "c1", "name": "com_lists", "kind": "component", "size": [720, 1280],
         "children": [
           {"index": 0, "kind": "list", "name": "list_a",
            "items": ["ui://lst00000e1", "ui://Demo/btn_ok", "ui://Lists/com_entry"]},
           {"index": 1, "kind": "list", "name": "list_empty"}]}]})",
                                          "UI/Lists"),
              nullptr)
        << Package::LastError();
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    std::unique_ptr<Object> made = Package::CreateObject("Lists", "com_lists");
    ASSERT_NE(made, nullptr);
    auto* list = dynamic_cast<Toolkit::List*>(made->AsComponent()->GetChildAt(0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->NumItems(), 3);
    // The entries have no name of their own in the text, so they carry the name of their item.
    EXPECT_EQ(list->GetChildAt(0)->name, "com_entry");
    EXPECT_NE(dynamic_cast<OkButton*>(list->GetChildAt(1)), nullptr);
    // com_entry is not registered, so the class registered for the middle entry must not spill
    // over to its neighbours.
    EXPECT_EQ(dynamic_cast<OkButton*>(list->GetChildAt(2)), nullptr);
    EXPECT_EQ(list->GetChildAt(2)->name, "com_entry");
    auto* empty = dynamic_cast<Toolkit::List*>(made->AsComponent()->GetChildAt(1));
    ASSERT_NE(empty, nullptr);
    // A list without an "items" key starts empty and is still a list.
    EXPECT_EQ(empty->NumItems(), 0);
}

TEST_F(PackageBuilderTest, APlainChildWhereABoundClassIsExpectedIsACastError) {
    // btn_ok is not registered here, so child 1 is a plain component.
    Binding<1>::members = {
        BoundMember::Child(1, "btn_first", ChildKind::Button, "ui://dem00000b1")};
    ObjectFactory::SetExtension("ui://dem00000c1", [] { return std::make_unique<Binding<1>>(); });
    // The kind matches, since child 1 is a button; it is the cast to OkButton in the binding that
    // fails.
    EXPECT_THROW(Package::CreateObject("Demo", "com_main"), Toolkit::CastError);
}

}  // namespace

namespace {

// A loader that shows its own component would build for ever; the builder stops
// at a depth no screen reaches, says so, and the rest of the screen stands.
TEST_F(PackageBuilderTest, ALoaderShowingItsOwnComponentStopsWithAnError) {
    // The loader's URL is the id of the component that holds it, so each level would build another
    // one inside.
    ASSERT_NE(Package::AddPackageFromText(R"({"name": "Loop", "id": "l00p0000", "items": [
        {"id": "c1", "name": "com_loop", "kind": "component", "size": [10, 10],
         "children": [{"index": 0, "kind": "loader", "name": "gld", "url": "ui://l00p0000c1"}]}
        ]})",
                                          "UI/Loop"),
              nullptr)
        << Package::LastError();
    std::unique_ptr<Object> loop = Package::CreateObject("Loop", "com_loop");
    // The outer object must still come back, so reaching the limit ends the nesting and not the
    // whole build.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Log().HasContaining("components nest too deep"));
}

}  // namespace

namespace {

// The cell starts on page 1, so a child left alone can be told from one reset to page 0. Its
// controller has pages 0 to 2, which makes 3 the first index out of range, and it has no
// controller called "mode".
constexpr std::string_view kPagesPackage = R"({
  "name": "Pages", "id": "pag00000",
  "items": [
    {"id": "i1", "name": "com_cell", "kind": "component", "size": [10, 10],
     "controllers": [{"name": "state", "pages": ["a", "b", "c"], "selected": 1}]},
    {"id": "c1", "name": "com_row", "kind": "component", "size": [40, 10],
     "children": [
       {"index": 0, "kind": "component", "name": "plain", "url": "ui://pag00000i1"},
       {"index": 1, "kind": "component", "name": "third", "url": "ui://pag00000i1",
        "pages": {"state": 2}},
       {"index": 2, "kind": "component", "name": "beyond", "url": "ui://pag00000i1",
        "pages": {"state": 3}},
       {"index": 3, "kind": "component", "name": "unknown", "url": "ui://pag00000i1",
        "pages": {"mode": 0}}]}
  ]})";

// The child must exist, be a component and hold a controller named "state", since each step is
// used without a check.
int StateOf(const Component& row, int child) {
    return row.GetChildAt(child)->AsComponent()->GetController("state")->SelectedIndex();
}

}  // namespace

TEST_F(PackageBuilderTest, AChildsPagesSetItsOwnControllersAndABadOneIsLogged) {
    ASSERT_NE(Package::AddPackageFromText(kPagesPackage, "UI/Pages"), nullptr)
        << Package::LastError();
    std::unique_ptr<Object> object = Package::CreateObject("Pages", "com_row");
    const Component& row = *object->AsComponent();
    // No "pages" key, so the item's own starting page stays.
    EXPECT_EQ(StateOf(row, 0), 1);
    EXPECT_EQ(StateOf(row, 1), 2);
    // A page the controller lacks and a controller the child lacks leave the item's page.
    EXPECT_EQ(StateOf(row, 2), 1);
    EXPECT_EQ(StateOf(row, 3), 1);
    // One error for the page out of range and one for the unknown controller; neither stops the
    // row from being built.
    EXPECT_EQ(Log().Texts(Engine::LogType::Error).size(), 2u);
}

TEST_F(PackageBuilderTest, APageThatIsNoIndexRefusesThePackage) {
    const std::string text = R"({"name": "Bad", "id": "bad00000", "items": [
      {"id": "c1", "name": "com_row", "kind": "component", "size": [40, 10],
       "children": [{"index": 0, "kind": "component", "name": "cell", "url": "ui://x/y",
                     "pages": {"state": -1}}]}]})";
    // A negative page is refused while the text is read, whereas page 3 in the test before is a
    // proper index and is only found wrong when the child is built.
    EXPECT_EQ(Package::AddPackageFromText(text, "UI/Bad"), nullptr);
    // The reason quotes the key whose value was refused, so an author can find it in the text.
    EXPECT_THAT(Package::LastError(), HasSubstr("\"state\""));
}
