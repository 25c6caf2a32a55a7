#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonData.h"

namespace {

using Skeleton::SkeletonData;
using ::testing::ElementsAre;

class SkeletonDataTest : public BrixelTest::SkeletonFixture {};

TEST_F(SkeletonDataTest, LoadsAnimationsWithTheirLengthsAndEventsSkinsSlotsAndBones) {
    SkeletonData data = SkeletonData::Load("Skeletons/hero");
    ASSERT_EQ(data.animations.size(), 3u);
    struct Case {
        const char* name;
        float duration;
        std::size_t events;
    };
    for (const Case& c : {Case{"Idle", 1.0f, 0}, Case{"Atk", 0.5f, 2}, Case{"Rise", 0.75f, 0}}) {
        SCOPED_TRACE(c.name);
        const Skeleton::AnimationInfo* a = data.FindAnimation(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(a->duration, c.duration);
        EXPECT_EQ(a->events.size(), c.events);
    }
    const Skeleton::AnimationInfo* atk = data.FindAnimation("Atk");
    EXPECT_EQ(atk->events[0].name, "swoosh");  // sorted by time
    EXPECT_TRUE(atk->events[0].sound);
    EXPECT_EQ(atk->events[1].name, "hit");
    EXPECT_EQ(data.FindAnimation("Dizzy"), nullptr);
    EXPECT_TRUE(data.HasSkin("gold"));
    EXPECT_FALSE(data.HasSkin("silver"));
    EXPECT_TRUE(data.HasSlot("hat"));
    EXPECT_TRUE(data.HasBone("arm"));
    EXPECT_TRUE(Log().Texts(Engine::LogType::Warning).empty());
}

TEST_F(SkeletonDataTest, BadItemsAreSkippedWithAWarningNamingThem) {
    SkeletonData data = SkeletonData::Parse(R"({
        "animations": { "Good": 1, "Negative": -1, "Text": "long", "NoLength": {},
                        "BadEvent": { "duration": 1, "events": [ { "time": 0.1 }, 3 ] } },
        "skins": [ "default", 7 ], "bones": "root" })",
                                            "Skeletons/bad");
    EXPECT_NE(data.FindAnimation("Good"), nullptr);
    EXPECT_NE(data.FindAnimation("BadEvent"), nullptr);
    EXPECT_EQ(data.animations.size(), 2u);
    EXPECT_THAT(data.skins, ElementsAre("default"));
    EXPECT_TRUE(data.bones.empty());
    for (const char* text : {"[Skeleton]Skeletons/bad: bad animation Negative skipped",
                             "[Skeleton]Skeletons/bad: bad animation Text skipped",
                             "[Skeleton]Skeletons/bad: bad animation NoLength skipped",
                             "[Skeleton]Skeletons/bad: bad event in animation BadEvent skipped",
                             "[Skeleton]Skeletons/bad: a name in skins is not a text",
                             "[Skeleton]Skeletons/bad: bones is not a list"}) {
        EXPECT_TRUE(Log().Has(text)) << text;
    }
}

TEST_F(SkeletonDataTest, MissingOrMalformedDataGivesAnIdleSkeletonAndAWarning) {
    WriteResource("Skeletons/broken.json", "{ not json");
    struct Case {
        const char* path;
        const char* warning;
    };
    for (const Case& c :
         {Case{"Skeletons/none",
               "[Skeleton]Skeletons/none: skeleton data not found, the skeleton "
               "stays idle"},
          Case{"Skeletons/broken",
               "[Skeleton]Skeletons/broken: malformed skeleton data, the skeleton stays idle"}}) {
        SCOPED_TRACE(c.path);
        auto* object = Engine::SceneObject::Create("idle");
        auto* skeleton = object->AddComponent<Skeleton::SkeletonAnimation>(c.path);
        EXPECT_TRUE(Log().Has(c.warning));
        EXPECT_FALSE(skeleton->IsValid());
        EXPECT_EQ(skeleton->State().SetAnimation(0, "Idle", true), nullptr);
        RunFrames(2);
        EXPECT_EQ(skeleton->AnimationName(), "");
    }
}

}  // namespace
