/*
 * Exercises ObjectUtil's deep copies, weak references and value pairs. Leaf and Tree list their
 * members in JsonFields, and Sample fills them with values that a lossy text form would change, so
 * comparing a copy with its source tests precision as well as independence. Weak references are
 * tried both on a std::shared_ptr and on an engine object, and the latter runs on the engine
 * fixture.
 */
#include "util/reflect/ObjectUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "util/json/JsonCodec.h"

namespace {

using QuorelCore::JsonError;
using QuorelCore::ObjectUtil;

struct Leaf {
    std::string name;
    double weight = 0;
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Leaf, name),
        BRIXEL_JSON_FIELD(Leaf, weight),
    };
};

struct Tree {
    int64_t id = 0;
    float ratio = 0;
    std::shared_ptr<Leaf> top;
    std::vector<Leaf> leaves;
    std::map<std::string, int32_t> counts;
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Tree, id),     BRIXEL_JSON_FIELD(Tree, ratio),
        BRIXEL_JSON_FIELD(Tree, top),    BRIXEL_JSON_FIELD(Tree, leaves),
        BRIXEL_JSON_FIELD(Tree, counts),
    };
};

Tree Sample() {
    Tree tree;
    tree.id = 9007199254740993;  // not representable as a double
    // This and the 1.0 / 3.0 below compare equal after a copy only if enough digits are kept: a
    // third cut to six digits would come back as 0.333333.
    tree.ratio = 0.1f;
    tree.top = std::make_shared<Leaf>(Leaf{"crown", 1.0 / 3.0});
    tree.leaves = {{"a", 0.5}, {"中文", -2}};
    tree.counts = {{"x", 1}, {"y", 2}};
    return tree;
}

TEST(ObjectUtilTest, DeepCopyCopiesEveryReachableObject) {
    const Tree original = Sample();
    Tree copy = ObjectUtil::DeepCopy(original);

    // ASSERT rather than EXPECT, because the checks below dereference copy.top.
    ASSERT_NE(copy.top, nullptr);
    EXPECT_NE(copy.top.get(), original.top.get());
    EXPECT_EQ(copy.id, original.id);
    EXPECT_EQ(copy.ratio, original.ratio);
    EXPECT_EQ(copy.top->weight, original.top->weight);
    EXPECT_EQ(copy.leaves[1].name, "中文");
    EXPECT_EQ(copy.counts, original.counts);

    // Only the copy is changed; if the two trees shared a Leaf, the original's name would read
    // "changed" as well.
    copy.top->name = "changed";
    copy.leaves[0].weight = 7;
    EXPECT_EQ(original.top->name, "crown");
    EXPECT_EQ(original.leaves[0].weight, 0.5);
}

TEST(ObjectUtilTest, DeepCopyOfASharedObjectGivesAFreshOne) {
    const auto original = std::make_shared<Leaf>(Leaf{"solo", 2});
    const auto copy = ObjectUtil::DeepCopy(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->name, "solo");
    EXPECT_EQ(ObjectUtil::DeepCopy(std::shared_ptr<Leaf>()), nullptr);
}

TEST(ObjectUtilTest, DeepCopyOfAValueThatCannotBeReadBackThrows) {
    // JSON has no number for NaN, so the copy must end in a JsonError.
    Leaf leaf{"nan", std::numeric_limits<double>::quiet_NaN()};
    EXPECT_THROW(ObjectUtil::DeepCopy(leaf), JsonError);
}

TEST(ObjectUtilTest, AWeakReferenceExpiresWithItsObject) {
    auto shared = std::make_shared<Leaf>();
    const std::weak_ptr<Leaf> weak = ObjectUtil::GetWeakReference(shared);
    EXPECT_EQ(weak.lock(), shared);
    // This drops the last owner, since the pointer lock() returned above died with its statement.
    shared.reset();
    EXPECT_TRUE(weak.expired());
}

class ObjectUtilEngineTest : public BrixelTest::EngineFixture {};

TEST_F(ObjectUtilEngineTest, AWeakReferenceToAnEngineObjectReadsNullOnceDestroyed) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Target");
    const Engine::Ref<Engine::SceneObject> ref = ObjectUtil::GetWeakReference(object);
    EXPECT_EQ(ref.Get(), object);
    // From here on object dangles, so only ref may be asked.
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(ObjectUtilTest, GetValueTupleKeepsTheOrder) {
    EXPECT_EQ(ObjectUtil::GetValueTuple(3, -4), std::make_pair(3, -4));
}

}  // namespace
