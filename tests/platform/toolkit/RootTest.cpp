/*
 * Checks the root as a whole: how it scales the design area to the screen, how it keeps and shows
 * windows, how it is created and destroyed, and that its tweens end with it. One plain test covers
 * the sound hook in the toolkit's configuration, which needs no root. Tests that destroy the root
 * go on through Root::Instance or a newly created root, because the fixture's pointer no longer
 * refers to a live one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/Config.h"
#include "toolkit/Tweener.h"
#include "toolkit/Window.h"

namespace {

using Toolkit::Root;
using Toolkit::Window;

class RootTest : public ToolkitTest::ToolkitFixture {};

TEST_F(RootTest, ContentScaleMatchesTheSmallerFactorSoTheDesignAreaFits) {
    struct Case {
        int screenW, screenH;
        float factor, rootW, rootH;
    };
    // The factor is the smaller of width / 720 and height / 1280, and the root's size is the
    // screen divided by it. For 1440 x 1920 that is min(2, 1.5) = 1.5, giving 960 x 1280.
    const Case cases[] = {
        {1080, 1920, 1.5f, 720, 1280},  // the design's own shape
        {1080, 2400, 1.5f, 720, 1600},  // taller: width decides
        {1440, 1920, 1.5f, 960, 1280},  // wider: height decides
        {720, 1280, 1.0f, 720, 1280},  {360, 1280, 0.5f, 720, 2560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
        Engine::Application::SetScreenSize(c.screenW, c.screenH);
        RunFrames(1);  // the stage reads the screen each frame
        EXPECT_FLOAT_EQ(root->ContentScaleFactor(), c.factor);
        EXPECT_FLOAT_EQ(root->Width(), c.rootW);
        EXPECT_FLOAT_EQ(root->Height(), c.rootH);
    }
    // The screen is still 360 x 1280 from the last row, so the new design gives min(1, 2) = 1. It
    // applies at once, without a frame.
    root->SetContentScale(360, 640);
    EXPECT_FLOAT_EQ(root->ContentScaleFactor(), 1.0f);
    EXPECT_EQ(root->DesignWidth(), 360);
}

TEST_F(RootTest, AHiddenWindowIsKeptOffTheStageUntilShownAgain) {
    auto owned = std::make_unique<Window>();
    owned->name = "popup";
    Window* w = root->ShowWindow(std::move(owned));
    Toolkit::Object* box = w->ContentPane()->AddChild(ToolkitTest::Box("box", 0, 0, 100, 100));
    EXPECT_TRUE(w->IsShowing());
    EXPECT_TRUE(box->OnStage());
    EXPECT_EQ(root->HitTest({50, 50}), box);

    // Hiding takes the window out of the root's children but does not free it, so the plain
    // pointer can show it again.
    w->Hide();
    EXPECT_FALSE(w->IsShowing());
    EXPECT_FALSE(box->OnStage());
    EXPECT_EQ(root->HitTest({50, 50}), nullptr);
    EXPECT_EQ(root->NumChildren(), 0);

    w->Show();
    EXPECT_TRUE(w->IsShowing());
    EXPECT_EQ(root->HitTest({50, 50}), box);

    w->Hide();
    w->Dispose();  // a hidden window the root keeps is freed too (ASan checks the rest)
    // The pointer is read right after Dispose, but no longer once the next frame has run.
    EXPECT_TRUE(w->IsDisposed());
    RunFrames(1);
    EXPECT_EQ(root->NumChildren(), 0);
}

TEST_F(RootTest, TheRootGoesWithItsStageObjectAndCanBeMadeAgain) {
    Engine::SceneObject* stage = root->StageObject();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Root::Create(), root) << "one root at a time";
    Engine::Object::DestroyImmediate(stage);
    // Destroying the stage object immediately takes the root with it, with no frame needed.
    EXPECT_EQ(Root::Instance(), nullptr);
    Root* again = Root::Create();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->StageObject(), nullptr);
    RunFrames(2);
    Root::Destroy();
    EXPECT_EQ(Root::Instance(), nullptr);
    RunFrames(2);  // the old stage object goes at the frame's end without harm
}

TEST(ToolkitConfig, SoundsGoThroughTheAppHookWithTheVolumeClamped) {
    std::vector<std::string> played;
    Toolkit::Config::PlaySound("ui://x", 1);  // no hook: nothing
    Toolkit::Config::soundPlayer = [&](std::string_view url, float volume) {
        // to_string writes six decimals, so four characters keep two of them: 1.7 is clamped to 1
        // and recorded as "1.00".
        played.push_back(std::string(url) + "@" + std::to_string(volume).substr(0, 4));
    };
    Toolkit::Config::buttonSound = "ui://common/click";
    Toolkit::Config::buttonSoundVolumeScale = 1.7f;
    Toolkit::Config::PlayButtonSound();
    // An empty URL never reaches the hook, so it leaves no entry.
    Toolkit::Config::PlaySound("", 1);
    Toolkit::Config::PlaySound("ui://b", 0.5f);
    EXPECT_EQ(played, (std::vector<std::string>{"ui://common/click@1.00", "ui://b@0.50"}));
}

}  // namespace

namespace {

TEST_F(RootTest, NoTweenOutlivesTheRoot) {
    int updates = 0;
    // The callback counts one update a frame. The count has to stay at 2 after the root goes, even
    // when a new root runs further frames.
    Toolkit::Tweens::To(0.0f, 1.0f, 5.0f)->OnUpdate([&](Toolkit::Tweener&) { ++updates; });
    RunFrames(2);
    EXPECT_EQ(updates, 2);
    Root::Destroy();
    EXPECT_EQ(Toolkit::Tweens::RunningCount(), 0);
    Root::Create();
    RunFrames(3);
    EXPECT_EQ(updates, 2);
}

}  // namespace
