/*
 * Covers text assets and JSON object templates, from file lookup through parsing to live scene
 * objects. Tests write resource files, load or instantiate them, and compare the resulting tree,
 * the log and the hooks recorded by Probe. Component types are found by name, so the fixture
 * registers them before each test and removes them afterwards. The recorded events are one shared
 * list that must be emptied between tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Probe.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::Probe;
using BrixelTest::TakeProbeEvents;
using Engine::ComponentRegistry;
using Engine::Resources;
using Engine::SceneObject;
using ::testing::ElementsAre;

// In Awake, notes whether the whole tree below it exists already.
class TreeChecker : public Engine::Component {
  public:
    void Awake() override {
        SceneObject* leaf = GetSceneObject()->FindChild("A/Leaf");
        // Writes into the same list as Probe, so the expected sequence shows both the result and
        // when this Awake ran relative to the other hooks.
        BrixelTest::ProbeEvents().push_back(
            leaf != nullptr && leaf->GetComponent<Probe>() != nullptr ? "checker:tree complete"
                                                                      : "checker:tree partial");
    }
};

class ResourcesTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        ComponentRegistry::Register<Probe>("Probe");
        ComponentRegistry::Register<TreeChecker>("TreeChecker");
        // Called for its side effect: it drops events left by earlier tests, which would otherwise
        // appear in this test's sequence.
        TakeProbeEvents();
    }
    void TearDown() override {
        ComponentRegistry::Unregister("Probe");
        ComponentRegistry::Unregister("TreeChecker");
        TakeProbeEvents();
    }
};

TEST_F(ResourcesTest, LoadTextTriesJsonTxtBytesThenNoExtension) {
    WriteResource("Preset/VersionMgr/AppInfo.txt", "from txt");
    WriteResource("Preset/VersionMgr/AppInfo.json", "{\"AppName\":\"x\"}");
    // The length is given because the data starts with a zero byte; without it the string would be
    // empty.
    WriteResource("Data/Blob.bytes", std::string("\0\1\2", 3));
    WriteResource("Plain", "no extension");

    auto info = Resources::LoadText("Preset/VersionMgr/AppInfo");
    ASSERT_TRUE(info);
    // Both AppInfo files exist, so getting the JSON content proves that .json is tried before
    // .txt.
    EXPECT_EQ(info->text, "{\"AppName\":\"x\"}");
    EXPECT_EQ(info->name, "AppInfo");
    // The name is the last path segment, and the path is the one requested, without the extension
    // that was found.
    EXPECT_EQ(info->path, "Preset/VersionMgr/AppInfo");

    auto blob = Resources::LoadText("Data/Blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->text, std::string("\0\1\2", 3));
    ASSERT_TRUE(Resources::LoadText("Plain"));
    EXPECT_EQ(Resources::LoadText("Plain")->text, "no extension");
}

// Absence is an ordinary result that callers test for. Only a template that exists but can't be
// parsed is logged, as MalformedTemplateTest checks.
TEST_F(ResourcesTest, AMissingAssetIsEmptyAndNotAnError) {
    EXPECT_FALSE(Resources::LoadText("Nope/Missing"));
    EXPECT_FALSE(Resources::LoadText(""));
    EXPECT_FALSE(Resources::LoadTemplate("Nope/Missing"));
    EXPECT_EQ(Resources::Instantiate("Nope/Missing"), nullptr);
    EXPECT_EQ(Log().Count(), 0u);
}

TEST_F(ResourcesTest, AnEmptyTextAssetLoadsWithEmptyText) {
    WriteResource("Empty.txt", "");
    auto empty = Resources::LoadText("Empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "");
}

// Mixes the cases that affect waking: components given as a plain name or as an object, a disabled
// component on A, an enabled one below it on Leaf, and an inactive child B.
constexpr const char* kTemplate = R"({
  "name": "Panel", "position": [1, 2, 3], "scale": [2, 2], "layer": 5, "sortingOrder": 7,
  "components": ["Probe", "TreeChecker"],
  "children": [
    {"name": "A", "components": [{"type": "Probe", "enabled": false}],
     "children": [{"name": "Leaf", "components": ["Probe"]}]},
    {"name": "B", "active": false, "components": ["Probe"]}
  ]
})";

TEST_F(ResourcesTest, InstantiateBuildsTheWholeTreeThenWakesItParentFirst) {
    WriteResource("Prefab/Panel.json", kTemplate);
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* panel = Resources::Instantiate("Prefab/Panel", parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Panel(Clone)");
    EXPECT_EQ(panel->Parent(), parent);
    ASSERT_EQ(panel->ChildCount(), 2u);
    EXPECT_EQ(panel->GetChild(0)->Name(), "A");
    EXPECT_EQ(panel->GetChild(1)->Name(), "B");
    EXPECT_FALSE(panel->GetChild(1)->ActiveSelf());

    const Engine::Transform& t = panel->GetTransform();
    EXPECT_EQ(t.LocalPosition(), (Engine::Vector3{1, 2, 3}));
    // The template gives only two scale numbers, so z falls back to 1.
    EXPECT_EQ(t.LocalScale(), (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(t.Layer(), 5);
    EXPECT_EQ(t.SortingOrder(), 7);

    // Each component gets Awake and OnEnable before the next one on the same object, and a parent
    // comes before its children. A's Probe is disabled, so it gets Awake without OnEnable, yet
    // Leaf below it still gets both. B is inactive and records nothing. The checker line proves
    // that building finished before the first Awake.
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("Panel(Clone):Awake", "Panel(Clone):OnEnable", "checker:tree complete",
                            "A:Awake", "Leaf:Awake", "Leaf:OnEnable"));
    EXPECT_FALSE(panel->GetChild(0)->GetComponent<Probe>()->Enabled());
}

TEST_F(ResourcesTest, AnInactiveTemplateWakesNothingUntilActivated) {
    auto parsed = Engine::ObjectTemplate::Parse(
        R"({"name":"X","active":false,"components":["Probe"]})", nullptr);
    ASSERT_TRUE(parsed);
    SceneObject* x = Resources::Instantiate(*parsed);
    EXPECT_TRUE(TakeProbeEvents().empty());
    // Activation delivers the hooks that were held back, Awake first and then OnEnable.
    x->SetActive(true);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("X(Clone):Awake", "X(Clone):OnEnable"));
}

TEST_F(ResourcesTest, AnUnknownComponentTypeIsLoggedAndLeftOut) {
    WriteResource("Prefab/Odd.json", R"({"name":"Odd","components":["NoSuchType","Probe"]})");
    SceneObject* odd = Resources::Instantiate("Prefab/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ComponentCount(), 1u);
    // The message already contains the "(Clone)" name, so the object is renamed before its
    // components are created. The unknown type costs only itself: Probe, listed after it, is still
    // added.
    EXPECT_TRUE(
        Log().Has("[ComponentRegistry]Unknown component type 'NoSuchType' on 'Odd(Clone)'"));
}

// ResourcesTest isn't parameterized, so WithParamInterface adds GetParam while keeping its
// component registration and file helpers.
class MalformedTemplateTest : public ResourcesTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(MalformedTemplateTest, IsLoggedAsAnErrorAndBuildsNothing) {
    WriteResource("Prefab/Bad.json", GetParam());
    EXPECT_FALSE(Resources::LoadTemplate("Prefab/Bad"));
    EXPECT_EQ(Resources::Instantiate("Prefab/Bad"), nullptr);
    std::vector<std::string> errors = Log().Texts(Engine::LogType::Error);
    // LoadTemplate and Instantiate each report the failure once, which makes two errors. The root
    // count below shows that no partly built object stays in the scene.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0],
                ::testing::StartsWith("[Resources]Malformed object template Prefab/Bad: "));
    EXPECT_EQ(Runtime().GetScene().RootCount(), 0u);
}

// Builds a chain of depth objects named "n" around one "leaf". Nested(2) gives n, n, leaf, which
// is three objects; the second loop closes each array and object opened by the first.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"name":"n","children":[)";
    }
    text += R"({"name":"leaf"})";
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

// Besides broken JSON, these cover a missing name, wrong value types, vectors with one or four
// numbers, a fractional layer and a sorting order too large for 32 bits. The last input is
// well-formed and is refused only for its nesting, so the depth limit must lie below it but above
// the 30 levels accepted in the next test.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedTemplateTest,
    ::testing::Values("", "{", "not json", "[1,2]", "{}", R"({"name": 5})",
                      R"({"name":"x","active":"yes"})", R"({"name":"x","components":"Probe"})",
                      R"({"name":"x","components":[7]})", R"({"name":"x","components":[{}]})",
                      R"({"name":"x","components":[{"type":"Probe","enabled":1}]})",
                      R"({"name":"x","children":[1]})", R"({"name":"x","children":{}})",
                      R"({"name":"x","position":[1]})", R"({"name":"x","position":[1,2,3,4]})",
                      R"({"name":"x","scale":["a","b"]})", R"({"name":"x","layer":1.5})",
                      R"({"name":"x","sortingOrder":99999999999})", Nested(100)));

TEST_F(ResourcesTest, ModeratelyDeepTemplatesAreFine) {
    auto parsed = Engine::ObjectTemplate::Parse(Nested(30), nullptr);
    ASSERT_TRUE(parsed);
    SceneObject* root = Resources::Instantiate(*parsed);
    std::string path = "n";  // the root is the first of the 30 levels
    // FindChild starts below the root, so the path needs 29 of the 30 "n" levels: one from the
    // initial value and 28 from i = 2 to 29.
    for (int i = 2; i < 30; ++i) {
        path += "/n";
    }
    EXPECT_NE(root->FindChild(path + "/leaf"), nullptr);
}

}  // namespace
