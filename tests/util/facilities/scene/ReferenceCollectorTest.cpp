/*
 * Checks ReferenceCollector, which keeps a list of keyed references and looks them up by key and
 * by requested kind. The fixture fills the list with an object, a component, a sprite and one
 * repeated key, then calls OnAfterDeserialize, which builds the map that Get reads. A separate
 * test covers the comparer that orders records by key.
 */
#include "util/facilities/scene/ReferenceCollector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;
using QuorelCore::ReferenceCollector;
using QuorelCore::ReferenceCollectorData;
using QuorelCore::ReferenceCollectorDataComparer;

class ReferenceCollectorTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        holder = SceneObject::Create("Holder");
        collector = holder->AddComponent<ReferenceCollector>();
        button = SceneObject::Create("Button");
        renderer = button->AddComponent<Engine::SpriteRenderer>();
        icon = std::make_shared<const Engine::Sprite>("icon", Engine::Vector2{8, 8});
        collector->data = {
            ReferenceCollectorData::Of("button", button),
            ReferenceCollectorData::Of("renderer", renderer),
            ReferenceCollectorData::Of("icon", icon),
            ReferenceCollectorData::Of("button", holder),
        };
        // The records were set in code, so the map has to be built by hand; changes to data do not
        // show in Get until this runs.
        collector->OnAfterDeserialize();
    }

    SceneObject* holder = nullptr;
    ReferenceCollector* collector = nullptr;
    SceneObject* button = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    Engine::SpritePtr icon;
};

TEST_F(ReferenceCollectorTest, TheFirstRecordOfAKeyWins) {
    // Four records give three entries. The second "button" points at the holder and is passed
    // over.
    EXPECT_EQ(collector->dict.size(), 3u);
    EXPECT_EQ(collector->Get<SceneObject>("button"), button);
}

TEST_F(ReferenceCollectorTest, GetOfAKindGivesNullForAMissingKeyOrAnotherKind) {
    EXPECT_EQ(collector->Get<Engine::SpriteRenderer>("renderer"), renderer);
    // A base class matches as well, and the same record can be asked for as either type.
    EXPECT_EQ(collector->Get<Engine::Renderer>("renderer"), renderer);
    EXPECT_EQ(collector->Get<Engine::MeshRenderer>("renderer"), nullptr);
    // The kind must fit the stored reference itself: a component does not lead to the object it
    // sits on.
    EXPECT_EQ(collector->Get<SceneObject>("renderer"), nullptr);
    EXPECT_EQ(collector->Get<Engine::Sprite>("icon"), icon);
    EXPECT_EQ(collector->Get<Engine::Sprite>("button"), nullptr);
    EXPECT_EQ(collector->Get<SceneObject>("icon"), nullptr);
    EXPECT_EQ(collector->Get<SceneObject>("missing"), nullptr);
    EXPECT_EQ(collector->Get("missing"), nullptr);
    // Without a kind the lookup succeeds for whatever is stored, so only a missing key gives null.
    EXPECT_NE(collector->Get("icon"), nullptr);
}

TEST_F(ReferenceCollectorTest, AReferenceToADestroyedObjectReadsNull) {
    // The renderer sits on the button and goes with it, so both records turn null although their
    // keys are still in the map.
    Engine::Object::DestroyImmediate(button);
    EXPECT_EQ(collector->Get<SceneObject>("button"), nullptr);
    EXPECT_EQ(collector->Get<Engine::SpriteRenderer>("renderer"), nullptr);
}

TEST_F(ReferenceCollectorTest, ReloadingTheDataRebuildsTheMap) {
    collector->data = {ReferenceCollectorData::Of("only", holder)};
    collector->OnAfterDeserialize();
    // The old entries must go: the map is built anew, not added to.
    EXPECT_EQ(collector->Get<SceneObject>("button"), nullptr);
    EXPECT_EQ(collector->Get<SceneObject>("only"), holder);
}

TEST_F(ReferenceCollectorTest, WithAutoDestroyItRemovesItselfButNotItsObject) {
    SceneObject* obj = SceneObject::Create("Auto");
    // Kept inactive so that the flag is set before the component wakes; otherwise it would wake
    // during AddComponent with the flag still at its default.
    obj->SetActive(false);
    auto* autoCollector = obj->AddComponent<ReferenceCollector>();
    autoCollector->isAutoDestroy = true;
    obj->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(obj->GetComponent<ReferenceCollector>(), nullptr);
    // A reference to a destroyed object would read false, so this shows that only the component
    // went.
    EXPECT_TRUE(Engine::Ref<SceneObject>(obj));
}

TEST(ReferenceCollectorDataComparerTest, OrdersByUtf16CodeUnits) {
    const auto rec = [](const char* key) { return ReferenceCollectorData{key, {}}; };
    // Plain code order, not dictionary order: "Z" is 5A and "a" is 61, so capitals come first.
    EXPECT_LT(ReferenceCollectorDataComparer::Compare(rec("Zed"), rec("alpha")), 0);
    EXPECT_EQ(ReferenceCollectorDataComparer::Compare(rec("same"), rec("same")), 0);
    // A key sorts after its own prefix.
    EXPECT_GT(ReferenceCollectorDataComparer::Compare(rec("ab"), rec("a")), 0);
    // U+1F600 is the surrogate pair D83D DE00, below U+FFFD in UTF-16 though
    // above it in UTF-8 bytes.
    EXPECT_LT(ReferenceCollectorDataComparer::Compare(rec("\xF0\x9F\x98\x80"), rec("\xEF\xBF\xBD")),
              0);

    std::vector<ReferenceCollectorData> records{rec("b"), rec("B"), rec("a")};
    // The same class serves as the less-than of std::sort; the codes 42, 61 and 62 give B, a, b.
    std::sort(records.begin(), records.end(), ReferenceCollectorDataComparer{});
    EXPECT_EQ(records[0].key, "B");
    EXPECT_EQ(records[1].key, "a");
    EXPECT_EQ(records[2].key, "b");
}

}  // namespace
