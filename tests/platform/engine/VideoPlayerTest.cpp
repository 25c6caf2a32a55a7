#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;
using Engine::VideoPlayer;

// Counts a player's events.
struct Watcher {
    std::vector<std::string> events;
    void Prepared(VideoPlayer& player) {
        events.push_back("prepared " + std::to_string(player.Length()).substr(0, 4));
    }
    void Ended(VideoPlayer&) { events.push_back("end"); }
    void Failed(VideoPlayer&, const std::string& message) { events.push_back("error " + message); }

    void Watch(VideoPlayer& player) {
        player.AddPrepareCompleted(VideoPlayer::Event::Of<&Watcher::Prepared>(this));
        player.AddLoopPointReached(VideoPlayer::Event::Of<&Watcher::Ended>(this));
        player.AddErrorReceived(VideoPlayer::ErrorEvent::Of<&Watcher::Failed>(this));
    }
};

class VideoPlayerTest : public BrixelTest::EngineFixture {
  protected:
    VideoPlayer* MakePlayer(const std::string& url) {
        // Set up while inactive, as a template would be, so nothing plays on awake.
        SceneObject* obj = SceneObject::Create("Video");
        obj->SetActive(false);
        auto* player = obj->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->source = Engine::VideoSource::Url;
        player->url = url;
        watcher_.Watch(*player);
        obj->SetActive(true);
        RunFrames(1);
        return player;
    }
    std::string VideoFile(const std::string& name, const std::string& content) {
        WriteResource("StreamingAssets/video/" + name, content);
        return (ResourceDir() / "StreamingAssets/video" / name).string();
    }

    Watcher watcher_;
};

TEST_F(VideoPlayerTest, PreparedThenPlayedToTheEndOnTheClock) {
    VideoPlayer* player = MakePlayer(VideoFile("intro.mp4", R"({"length": 0.5})"));
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    RunFrames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(std::vector<std::string>{"prepared 0.50"}, watcher_.events);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    RunFor(0.45);
    EXPECT_TRUE(player->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ((std::vector<std::string>{"prepared 0.50", "end"}), watcher_.events);
}

TEST_F(VideoPlayerTest, PlayPreparesFirstAndTheSpeedShortensIt) {
    VideoPlayer* player = MakePlayer(VideoFile("fast.mp4", "not a description"));
    player->playbackSpeed = 2;
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(VideoPlayer::kDefaultLength, player->Length());
    RunFor(VideoPlayer::kDefaultLength / 2 + 0.05);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(1, std::count(watcher_.events.begin(), watcher_.events.end(), "end"));
}

TEST_F(VideoPlayerTest, ADescriptionBesideTheFileGivesTheLength) {
    const std::string url = VideoFile("clip.webm", "binary video bytes");
    WriteResource("StreamingAssets/video/clip.webm.json", R"({"length": 1.25})");
    VideoPlayer* player = MakePlayer(url);
    player->Prepare();
    RunFrames(1);
    EXPECT_DOUBLE_EQ(1.25, player->Length());
}

TEST_F(VideoPlayerTest, ALoopingPlayerReportsEachLoopAndPlaysOn) {
    VideoPlayer* player = MakePlayer(VideoFile("loop.mp4", R"({"length": 0.5})"));
    player->isLooping = true;
    player->Play();
    RunFor(1.3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(2, std::count(watcher_.events.begin(), watcher_.events.end(), "end"));
    player->Pause();
    const double held = player->Time();
    RunFor(1);
    EXPECT_EQ(held, player->Time());
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(0, player->Time());
}

TEST_F(VideoPlayerTest, AMissingFileReportsAnErrorAndNeverPlays) {
    const std::string url = (ResourceDir() / "StreamingAssets/video/none.mp4").string();
    VideoPlayer* player = MakePlayer(url);
    player->Play();
    RunFor(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(std::vector<std::string>{"error Cannot read file " + url}, watcher_.events);
}

TEST_F(VideoPlayerTest, AResourceClipIsFoundByItsPath) {
    WriteResource("Video/intro.json", R"({"length": 2})");
    auto* player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    player->clip = "Video/intro";
    watcher_.Watch(*player);
    RunFrames(2);  // played on awake: started, then prepared
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(2, player->Length());
}

}  // namespace
