/*
 * Checks when delayed calls run and how tags and sequences steer them. Jobs write their name and
 * frame number into events, and the tests compare that list in order. A frame lasts 0.25 s, so a
 * delay of 0.5 s ends in frame 2. Init has to come before the first Run, which SetUp sees to.
 */
#include "presentation/media/DelayedCallHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MediaFixture.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::DelayedCallHelper;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedCallHelperTest : public BrixelTest::MediaFixture {
  protected:
    // The base goes first: Init creates the scheduler's host object, which needs the running
    // engine.
    void SetUp() override {
        MediaFixture::SetUp();
        DelayedCallHelper::Init();
    }
    // Notes the name with the frame it ran in.
    Tween::Action At(std::string name) {
        return [this, name] {
            events.push_back(name + "@" + std::to_string(Engine::Time::FrameCount()));
        };
    }
};

TEST_F(DelayedCallHelperTest, TheSchedulersHostObjectSurvivesSceneLoads) {
    const std::string root(Tween::Scheduler::kRootName);
    ASSERT_NE(Engine::SceneObject::Find(root), nullptr);
    // Still pending when the scene changes, so it shows that waiting jobs survive too, not just
    // the host object.
    DelayedCallHelper::Run(0.75f, At("after load"));
    Runtime().LoadScene("next");
    RunFrames(4);
    EXPECT_NE(Engine::SceneObject::Find(root), nullptr);
    EXPECT_THAT(events, ElementsAre("after load@3"));
}

// The type of the first argument picks the meaning: a float is seconds, an int is frames to skip.
// Skipping 0 runs in frame 1, skipping 2 in frame 3.
TEST_F(DelayedCallHelperTest, DelaysFramesAndArgumentsEachRunOnceInTheirFrame) {
    DelayedCallHelper::Run(0.5f, At("half"));
    DelayedCallHelper::Run(0, At("skip none"));
    DelayedCallHelper::Run(2, At("skip two"));
    DelayedCallHelper::Run<std::string>(
        0.25f, [this](const std::string& word) { events.push_back("arg " + word); },
        std::string("kept"), "");
    RunFrames(5);
    EXPECT_THAT(events, ElementsAre("skip none@1", "arg kept", "half@2", "skip two@3"));
}

TEST_F(DelayedCallHelperTest, TagsPauseResumeAndKillOnlyTheirJobs) {
    const std::string a = DelayedCallHelper::CreateTag();
    const std::string b = DelayedCallHelper::CreateTag();
    const std::string c = DelayedCallHelper::CreateTag();
    DelayedCallHelper::Run(0.25f, At("a"), a);
    DelayedCallHelper::Run(0.25f, At("b"), b);
    DelayedCallHelper::Run(0.25f, At("c"), c);
    DelayedCallHelper::Run(0.25f, At("free"));
    EXPECT_EQ(DelayedCallHelper::Pause({a, b}), 2);
    EXPECT_EQ(DelayedCallHelper::Kill({c}), 1);
    // Three frames pass with "a" on hold, yet its 0.25 s is still left whole, so it runs one frame
    // after Resume, in frame 4.
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("free@1"));
    EXPECT_EQ(DelayedCallHelper::Resume({a}), 1);
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("free@1", "a@4"));
    EXPECT_EQ(DelayedCallHelper::KillAll(), 1);  // b, still paused
    DelayedCallHelper::Resume({b});
    RunFrames(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DelayedCallHelperTest, CreatedTagsNeverRepeat) {
    std::set<std::string> tags;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(tags.insert(DelayedCallHelper::CreateTag()).second);
    }
}

TEST_F(DelayedCallHelperTest, ASequenceRunsItsStepsInOrderAfterItsDelay) {
    Tween::CallSequence sequence = DelayedCallHelper::CreateSequence();
    DelayedCallHelper::AddMethod(sequence, At("one"));
    // AddMethod hands back the same sequence, so the delay lands between "two" and "three": 0.25 +
    // 0.5 = 0.75 s, which is frame 3.
    DelayedCallHelper::AddDelay(DelayedCallHelper::AddMethod(sequence, At("two")), 0.5f);
    DelayedCallHelper::AddMethod(sequence, At("three"));
    // The sequence is moved into the scheduler and must not be used afterwards; the handle stands
    // for it from here on.
    const auto handle = DelayedCallHelper::Run(std::move(sequence), 0.25f);
    EXPECT_TRUE(handle.IsValid());
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("one@1", "two@1"));
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("one@1", "two@1", "three@3"));
}

TEST_F(DelayedCallHelperTest, AKilledJobNeverRuns) {
    const std::string tag = DelayedCallHelper::CreateTag();
    DelayedCallHelper::Run(0.25f, At("never"), tag);
    DelayedCallHelper::Kill({tag});
    RunFrames(3);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
