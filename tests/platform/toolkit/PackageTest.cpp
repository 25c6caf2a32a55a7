/*
 * Loads package descriptions, from JSON text and from files in the resource folder, and checks
 * that items resolve by URL, that malformed text is refused with the place of the fault, and that
 * removal undoes a load. A load returns the package, or null with the reason in
 * Package::LastError(), which the assertions print or match. Loaded packages sit in static state,
 * so the fixture empties it after a test. URLs inside a package are resolved while it loads, which
 * makes load order matter. The last two tests read the game's own resource folder instead of
 * sample text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"
#include "toolkit/Package.h"

namespace {

using ::testing::HasSubstr;
using Toolkit::ChildKind;
using Toolkit::ItemKind;
using Toolkit::ItemUrl;
using Toolkit::Package;
using Toolkit::PackageItem;

class PackageTest : public BrixelTest::EngineFixture {
  protected:
    // Without this a package would stay registered for the next test, where its id would count as
    // taken and a check that no package is loaded would fail.
    void TearDown() override { Package::RemoveAllPackages(); }
};

// A small valid package: a button item and a component that holds it.
constexpr std::string_view kSmall = R"({
  "name": "Small", "id": "sm4ll000",
  "items": [
    {"id": "b1", "name": "btn_ok", "kind": "button", "size": [100, 40],
     "controllers": [{"name": "button", "pages": ["up", "down", "over", "selectedOver"]}],
     "children": [{"index": 0, "kind": "text", "name": "title", "text": "OK"}]},
    {"id": "c1", "name": "com_main", "kind": "component", "size": [720, 1280],
     "children": [
       {"index": 1, "kind": "button", "name": "btn_ok", "url": "ui://Small/btn_ok"},
       {"index": 0, "kind": "graph", "name": "bg", "position": [0, 0], "size": [720, 1280]}]}
  ]})";

TEST_F(PackageTest, ItemsResolveByIdUrlAndByNameUrl) {
    Package* package = Package::AddPackageFromText(kSmall, "UI/Small");
    ASSERT_NE(package, nullptr) << Package::LastError();
    const PackageItem* byId = Package::GetItemByURL("ui://sm4ll000c1");
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId, Package::GetItemByURL("ui://Small/com_main"));
    EXPECT_EQ(byId->url, "ui://sm4ll000c1");
    EXPECT_EQ(byId, package->GetItemByName("com_main"));
    EXPECT_EQ(Package::GetById("sm4ll000"), package);
    EXPECT_EQ(Package::GetByName("Small"), package);
    // Children come ordered by index whatever the file's order.
    ASSERT_EQ(byId->children.size(), 2u);
    // kSmall writes the button with index 1 first and the graph with index 0 second, so this order
    // shows the sort.
    EXPECT_EQ(byId->children[0].kind, ChildKind::Graph);
    EXPECT_EQ(byId->children[1].kind, ChildKind::Button);
    // The text gives this child no id; the one at index 1 gets n1.
    EXPECT_EQ(byId->children[1].id, "n1");
    // Near misses, in order: an unknown item id, an unknown item name, an unknown package, a
    // package id one character short, nothing after the scheme, no scheme, and an empty package
    // name.
    for (std::string_view url : {"ui://sm4ll000zz", "ui://Small/none", "ui://Other/com_main",
                                 "ui://sm4ll00", "ui://", "sm4ll000c1", "ui:///com_main"}) {
        EXPECT_EQ(Package::GetItemByURL(url), nullptr) << url;
    }
}

// Parse judges the form alone: no package is loaded here, yet well-formed URLs give a result. A
// slash selects the name form; without one the first eight characters are the package id and the
// rest the item id, so 9gpz896kkft3b splits into 9gpz896k and kft3b.
TEST_F(PackageTest, UrlFormsParse) {
    struct Case {
        std::string_view url;
        bool valid;
        bool byName;
        std::string_view package;
        std::string_view item;
    };
    const Case cases[] = {
        {"ui://9gpz896kkft3b", true, false, "9gpz896k", "kft3b"},
        {"ui://A000_common/icon_phone", true, true, "A000_common", "icon_phone"},
        {"ui://9gpz896k", false, false, "", ""},       // no item id
        {"ui://9gpZ896kkft3b", false, false, "", ""},  // upper case is no id
        {"ui://A000_common/", false, false, "", ""},
        {"http://9gpz896kkft3b", false, false, "", ""},
    };
    for (const Case& c : cases) {
        std::optional<ItemUrl> parsed = ItemUrl::Parse(c.url);
        // Refused rows leave the last three columns unused, as the fields are compared after a
        // successful parse.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.url;
        if (parsed) {
            EXPECT_EQ(parsed->byName, c.byName) << c.url;
            EXPECT_EQ(parsed->package, c.package) << c.url;
            EXPECT_EQ(parsed->item, c.item) << c.url;
        }
    }
}

// Each broken file is refused with one error that names the file and where the
// fault is; nothing is added and nothing crashes.
TEST_F(PackageTest, BrokenFilesAreRefusedNamingFileAndItem) {
    struct Case {
        std::string_view what;
        // Owned, not a view: many rows build their text from temporaries that are gone once the
        // table is initialised.
        std::string text;
        // Pieces that must occur in the error, in any order; together they pin the place and the
        // reason.
        std::vector<std::string> expected;
    };
    auto package = [](std::string items) {
        return R"({"name": "Broken", "id": "br0ken00", "items": [)" + items + "]}";
    };
    // The component is fixed as c1 and com_a, which is why many expected places read item "com_a"
    // (c1). An empty argument gives an empty child list; the row with an item id given twice uses
    // two such components.
    auto component = [](std::string children) {
        return R"({"id": "c1", "name": "com_a", "kind": "component", "size": [10, 10],
                   "children": [)" +
               children + "]}";
    };
    // Valid by itself because it has a colour, so in the row with a URL of the wrong kind the
    // button's URL is the one fault.
    const std::string image = R"({"id": "i1", "name": "img_a", "kind": "image", "size": [1, 1],
                                  "color": "#ffffff"})";
    // Keep a row to one fault, since a single error is expected from it. With child indexes 0 and
    // 2 the place reported is child 1, the gap itself. A component that holds itself as a child
    // could never be built to the end, and a list entry that names its own component is refused in
    // the same way.
    const Case cases[] = {
        {"not JSON", "{\"name\": ", {"not valid JSON"}},
        {"not an object", "[1, 2]", {"not an object"}},
        {"package id too short",
         R"({"name": "Broken", "id": "br0ken", "items": []})",
         {"bad package id"}},
        {"package id upper case",
         R"({"name": "Broken", "id": "BR0KEN00", "items": []})",
         {"bad package id"}},
        {"item id with upper case",
         package(R"({"id": "C1", "name": "com_a", "kind": "component", "size": [1, 1]})"),
         {"item \"com_a\" (C1)", "bad item id"}},
        {"item id given twice",
         package(component("") + "," + component("")),
         {"item \"com_a\" (c1)", "given twice"}},
        {"unknown item kind",
         package(R"({"id": "c1", "name": "com_a", "kind": "window", "size": [1, 1]})"),
         {"item \"com_a\" (c1)", "unknown kind \"window\""}},
        {"unknown child kind",
         package(component(R"({"index": 0, "kind": "sprite"})")),
         {"item \"com_a\" (c1), child 0", "unknown kind \"sprite\""}},
        {"child index twice",
         package(component(R"({"index": 0, "kind": "text"}, {"index": 0, "kind": "graph"})")),
         {"item \"com_a\" (c1), child 0", "given twice"}},
        {"child index missing",
         package(component(R"({"index": 0, "kind": "text"}, {"index": 2, "kind": "graph"})")),
         {"item \"com_a\" (c1), child 1", "missing"}},
        {"child without index",
         package(component(R"({"kind": "text"})")),
         {"item \"com_a\" (c1)", "without an index"}},
        {"url resolving nowhere",
         package(component(R"({"index": 0, "kind": "button", "url": "ui://br0ken00zz"})")),
         {"item \"com_a\" (c1), child 0", "\"ui://br0ken00zz\" resolves nowhere"}},
        {"url of another unloaded package",
         package(component(R"({"index": 0, "kind": "image", "url": "ui://Gone/img"})")),
         {"child 0", "resolves nowhere"}},
        {"url of the wrong kind",
         package(image + "," +
                 component(R"({"index": 0, "kind": "button", "url": "ui://Broken/img_a"})")),
         {"child 0", "names an item of kind \"image\", not \"button\""}},
        {"component child without url",
         package(component(R"({"index": 0, "kind": "button"})")),
         {"child 0", "needs a url"}},
        {"field of the wrong type",
         package(component(R"({"index": 0, "kind": "text", "fontSize": "big"})")),
         {"child 0", "\"fontSize\" is not a number"}},
        {"misspelt field",
         package(component(R"({"index": 0, "kind": "text", "txt": "a"})")),
         {"child 0", "unknown field \"txt\""}},
        {"gear on a missing controller",
         package(component(R"({"index": 0, "kind": "text", "gear": {"controller": 0}})")),
         {"child 0", "gear names no controller"}},
        {"keyframe on a missing child",
         package(R"({"id": "c1", "name": "com_a", "kind": "component", "size": [1, 1],
                     "transitions": [{"name": "t0", "keyframes": [
                       {"target": 3, "action": "alpha", "to": [1]}]}]})"),
         {"item \"com_a\" (c1), transition 0, keyframe 0", "target 3 is no child"}},
        {"controller without pages",
         package(R"({"id": "c1", "name": "com_a", "kind": "component", "size": [1, 1],
                     "controllers": [{"name": "c", "pages": []}]})"),
         {"item \"com_a\" (c1), controller 0", "no pages"}},
        {"image without art",
         package(R"({"id": "i1", "name": "img_a", "kind": "image", "size": [1, 1]})"),
         {"item \"img_a\" (i1)", "colour or a sprite"}},
        {"component containing itself",
         package(component(R"({"index": 0, "kind": "component", "url": "ui://br0ken00c1"})")),
         {"item \"com_a\" (c1), child 0", "contains itself"}},
        {"component containing itself as a list entry",
         package(component(R"({"index": 0, "kind": "list", "items": ["ui://br0ken00c1"]})")),
         {"item \"com_a\" (c1), child 0", "contains itself"}},
        {"list entry naming nothing",
         package(component(R"({"index": 0, "kind": "list", "items": ["ui://br0ken00zz"]})")),
         {"item \"com_a\" (c1), child 0", "list item \"ui://br0ken00zz\" resolves nowhere"}},
        {"list entry naming an image",
         package(R"({"id": "i1", "name": "img_a", "kind": "image", "size": [1, 1],
                     "color": "#ffffff"},)" +
                 component(R"({"index": 0, "kind": "list", "items": ["ui://br0ken00i1"]})")),
         {"item \"com_a\" (c1), child 0", "list item \"ui://br0ken00i1\" names an image"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors captured from the row before would otherwise join the exact comparison below.
        Engine::LogConsole::ClearCaptured();
        EXPECT_EQ(Package::AddPackageFromText(c.text, "UI/Broken"), nullptr);
        const std::string& error = Package::LastError();
        // The prefix is the path passed to the load, not the package's name, so it is there even
        // when the text can't be parsed.
        EXPECT_THAT(error, ::testing::StartsWith("UI/Broken: "));
        for (const std::string& part : c.expected) {
            EXPECT_THAT(error, HasSubstr(part));
        }
        // Equality with a one-element list means exactly one error was logged, with the words of
        // LastError() right behind the tag and no space between.
        EXPECT_EQ(Log().Texts(Engine::LogType::Error),
                  std::vector<std::string>{"[Package]" + error});
        EXPECT_EQ(Package::GetByName("Broken"), nullptr);
        // Catches a package registered under some other name, which the lookup above would miss.
        EXPECT_TRUE(Package::Packages().empty());
    }
}

TEST_F(PackageTest, AddPackageReadsTheResourceFolderOnce) {
    // AddPackage is given the path without .json and finds the file below the resource root.
    WriteResource("UI/Small.json", kSmall);
    Package* package = Package::AddPackage("UI/Small");
    ASSERT_NE(package, nullptr) << Package::LastError();
    // Loaded again by the screen manager: the same package, not a copy.
    WriteResource("UI/Small.json", "not json any more");
    // The file no longer parses, so a second read would give null; getting the old pointer back
    // shows that the package in memory was used.
    EXPECT_EQ(Package::AddPackage("UI/Small"), package);
    EXPECT_EQ(Package::Packages().size(), 1u);

    EXPECT_EQ(Package::AddPackage("UI/Missing"), nullptr);
    EXPECT_THAT(Package::LastError(), HasSubstr("UI/Missing"));

    // The name inside the text must agree with the file's: here it is Small against Renamed. Small
    // is still loaded, so its id is taken as well, yet the name mismatch is the error expected.
    WriteResource("UI/Renamed.json", kSmall);
    EXPECT_EQ(Package::AddPackage("UI/Renamed"), nullptr);
    EXPECT_THAT(Package::LastError(), HasSubstr("not after its file"));
}

TEST_F(PackageTest, RemovedPackagesNoLongerResolve) {
    ASSERT_NE(Package::AddPackageFromText(kSmall, "UI/Small"), nullptr);
    // RemovePackage accepts an id, as here, or a name, as below, and returns whether a package was
    // removed.
    EXPECT_TRUE(Package::RemovePackage("sm4ll000"));
    EXPECT_EQ(Package::GetItemByURL("ui://Small/com_main"), nullptr);
    // The removal by id dropped the name too, so nothing is left to remove.
    EXPECT_FALSE(Package::RemovePackage("Small"));
    // Id and name are free again after a removal, so the same text loads a second time.
    ASSERT_NE(Package::AddPackageFromText(kSmall, "UI/Small"), nullptr);
    EXPECT_TRUE(Package::RemovePackage("Small"));
    EXPECT_EQ(Package::GetById("sm4ll000"), nullptr);
}

TEST_F(PackageTest, AnotherPackageIsReachableOnceLoaded) {
    const std::string user = R"({"name": "User", "id": "user0000", "items": [
        {"id": "c1", "name": "com_a", "kind": "component", "size": [1, 1],
         "children": [{"index": 0, "kind": "button", "url": "ui://sm4ll000b1"}]}]})";
    // The button's URL is resolved during the load, and Small isn't there yet. The refused attempt
    // must leave nothing behind, or the same text could not be accepted below once Small is
    // loaded.
    EXPECT_EQ(Package::AddPackageFromText(user, "UI/User"), nullptr);
    ASSERT_NE(Package::AddPackageFromText(kSmall, "UI/Small"), nullptr);
    EXPECT_NE(Package::AddPackageFromText(user, "UI/User"), nullptr) << Package::LastError();
}

TEST_F(PackageTest, TwoPackagesMayNotShareAnId) {
    ASSERT_NE(Package::AddPackageFromText(kSmall, "UI/Small"), nullptr);
    // The names differ, so the shared id is the conflict; the error names the package that already
    // holds it.
    EXPECT_EQ(Package::AddPackageFromText(R"({"name": "Twin", "id": "sm4ll000", "items": []})",
                                          "UI/Twin"),
              nullptr);
    EXPECT_THAT(Package::LastError(), HasSubstr("taken by Small"));
}

// The game's common and start-up packages load from the built resource folder,
// and every picture the screens address by name is there.
TEST_F(PackageTest, AuthoredPackagesLoadWithTheirNamedPictures) {
    // Has to come before the first AddPackage, which reads below this root.
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    // A reference to a package not yet loaded is refused, so a package has to stand after those
    // its children refer to. A failed load doesn't stop the loop, so one run shows the error of
    // each package that fails.
    for (std::string_view name :
         {"A000_common", "A001_commonModule", "CS608_loading", "CS603_gameWindows", "C505_tips"}) {
        EXPECT_NE(Package::AddPackage("UI/" + std::string(name)), nullptr) << Package::LastError();
    }
    for (std::string_view url :
         {"ui://A000_common/icon_phone", "ui://A000_common/icon_box_c",
          "ui://A000_common/icon_box_o", "ui://A000_common/gpCongratulation",
          "ui://A000_common/card_GooglePlay", "ui://A000_common/icon_hammer",
          "ui://A000_common/icon_brush", "ui://A000_common/icon_reset",
          "ui://A000_common/icon_meteor", "ui://A000_common/icon_package",
          "ui://A000_common/icon_combo5", "ui://A000_common/icon_combo8",
          "ui://A000_common/icon_combo10", "ui://A000_common/icon_combo15",
          "ui://A001_commonModule/img_coin", "ui://A001_commonModule/icon_video"}) {
        const PackageItem* item = Package::GetItemByURL(url);
        // Stops at the first missing picture, since item is dereferenced next.
        ASSERT_NE(item, nullptr) << url;
        EXPECT_EQ(item->kind, ItemKind::Image) << url;
    }
}

// The buttons the shared windows style carry the icon and style controllers
// under the names the button looks for.
TEST_F(PackageTest, ActionButtonsCarryIconAndStyleControllers) {
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    // Loaded alone, so this also fails if a child in the package refers to an item of another one.
    ASSERT_NE(Package::AddPackage("UI/A001_commonModule"), nullptr) << Package::LastError();
    for (std::string_view name : {"btn_large", "btn_mid", "btn_mid2"}) {
        const PackageItem* item =
            Package::GetItemByURL("ui://A001_commonModule/" + std::string(name));
        ASSERT_NE(item, nullptr) << name;
        std::vector<std::string> names;
        for (const auto& controller : item->controllers) {
            names.push_back(controller.name);
        }
        // The match is exact apart from order: an extra controller fails as well as a missing or
        // renamed one.
        EXPECT_THAT(names, ::testing::UnorderedElementsAre("cont_icon", "button", "cont_style"))
            << name;
    }
}

}  // namespace
