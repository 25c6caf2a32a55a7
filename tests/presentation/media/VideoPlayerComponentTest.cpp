#include "presentation/media/VideoPlayerComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "MediaFixture.h"
#include "engine/app/LogConsole.h"
#include "engine/render/Camera.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Ref.h"
#include "presentation/resources/PathUtil.h"

namespace {

using QuorelCore::VideoPlayerComponent;
using ::testing::HasSubstr;

class VideoPlayerComponentTest : public BrixelTest::MediaFixture {
  protected:
    void SetUp() override {
        MediaFixture::SetUp();
        camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        video = object->AddComponent<VideoPlayerComponent>();
        // The Ref reads null once the object is destroyed, so the tests ask it and not the raw
        // object pointer.
        holder = object;
        video->Init(camera, [this] { ++ended; });
        player = video->videoPlayer;
    }
    // This is also false when the player no longer exists, so it can be asked after the video has
    // ended.
    bool Playing() const { return player.Get() != nullptr && player->IsPlaying(); }
    Engine::Camera* camera = nullptr;
    VideoPlayerComponent* video = nullptr;
    Engine::Ref<Engine::SceneObject> holder;
    Engine::Ref<Engine::VideoPlayer> player;
    int ended = 0;
};

TEST_F(VideoPlayerComponentTest, InitConfiguresAFullScreenPlayerWithoutSoundOrAutoPlay) {
    // The local name hides the fixture's Ref, which is fine here because nothing in this test ends
    // the video.
    Engine::VideoPlayer* player = video->videoPlayer;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(object->GetComponent<Engine::VideoPlayer>(), player);
    EXPECT_EQ(player->source, Engine::VideoSource::Url);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_FALSE(player->waitForFirstFrame);
    EXPECT_FALSE(player->isLooping);
    EXPECT_FLOAT_EQ(player->playbackSpeed, 1.6f);
    EXPECT_EQ(player->renderMode, Engine::VideoRenderMode::CameraFarPlane);
    EXPECT_EQ(player->targetCamera.Get(), camera);
    EXPECT_EQ(player->aspectRatio, Engine::VideoAspectRatio::FitInside);
    EXPECT_EQ(player->audioOutputMode, Engine::VideoAudioOutputMode::None);
    EXPECT_FLOAT_EQ(player->targetCameraAlpha, 1);
    // Nothing plays (nor fails) before Play.
    RunFrames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

TEST_F(VideoPlayerComponentTest, AVideoPlaysFromTheShippedFilesThenEndsOnceAndGoes) {
    // 0.8 s of video at 1.6 times: half a second, two frames.
    WriteResource("StreamingAssets/video/intro.mp4", R"({"length": 0.8})");
    // The name is relative to the video folder below the streaming assets path, as the url check
    // shows.
    video->Play("intro.mp4");
    EXPECT_EQ(video->videoPlayer->url,
              QuorelCore::PathUtil::StreamingAssetsPath() + "video/intro.mp4");
    int framesPlaying = 0;
    // The loop stops at the callback, or after 8 frames if it never comes. The count of playing
    // frames may be 1 to 3, which leaves a frame of slack on either side of the computed two.
    for (int frame = 0; frame < 8 && ended == 0; ++frame) {
        RunFrames(1);
        framesPlaying += Playing() ? 1 : 0;
    }
    EXPECT_GE(framesPlaying, 1);
    EXPECT_LE(framesPlaying, 3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(holder.Get(), nullptr);
    // Further frames show that the callback does not come a second time.
    RunFrames(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerComponentTest, AMissingVideoIsLoggedAndStillEndsThroughTheCallback) {
    // No such file was written, so the player fails. The error is logged once, and the ending is
    // the same as for a finished video, so a caller waiting on the callback is not left hanging.
    video->Play("missing.mp4");
    RunFrames(4);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(holder.Get(), nullptr);
    const auto errors = Log().Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("[VideoPlayerComponent]Error:"));
    EXPECT_THAT(errors[0], HasSubstr("missing.mp4"));
}

TEST_F(VideoPlayerComponentTest, EndingByHandStopsThePlayerAndCallsBackOnce) {
    // At 1.6 times the speed this lasts 18.75 seconds, so the three frames below, 0.75 seconds,
    // cannot reach its natural end.
    WriteResource("StreamingAssets/video/long.mp4", R"({"length": 30})");
    video->Play("long.mp4");
    RunFrames(3);
    ASSERT_TRUE(Playing());
    video->EndEvent();
    // The player has stopped and the callback has run by the time EndEvent returns; the object is
    // only checked for being gone after more frames.
    EXPECT_FALSE(Playing());
    EXPECT_EQ(ended, 1);
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(holder.Get(), nullptr);
}

}  // namespace
