#include "presentation/resources/LoadPipelineMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "presentation/AssetLoader.h"
#include "presentation/ResMgr.h"

namespace {

using QuorelCore::Action;
using QuorelCore::AssetLoader;
using QuorelCore::LoadPipelineMgr;
using QuorelCore::UAssetType;

class LoadPipelineMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override { Pipeline().Init(); }

    static LoadPipelineMgr& Pipeline() { return *LoadPipelineMgr::Instance(); }

    // `count` text assets "Pre/aNN", written to the resource folder unless `write` is false.
    LoadPipelineMgr::AssetDict Assets(int count, bool write = true) const {
        LoadPipelineMgr::AssetDict assets;
        for (int i = 0; i < count; ++i) {
            std::string path = "Pre/a" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            if (write) {
                WriteResource(path + ".txt", "text");
            }
            assets.emplace(path, UAssetType::TextAsset);
        }
        return assets;
    }

    Action Count(int& completions) {
        return Action::FromFunction([&completions] { ++completions; });
    }

    AssetLoader loader;
};

// Asked between frames, a walk first waits out the next frame, as it would the frame it was asked
// in; from the frame after, it starts five loads a frame.
TEST_F(LoadPipelineMgrTest, PreloadStartsFiveAFrameFromTheNextFrameAndCompletesOnce) {
    std::vector<std::pair<int32_t, int32_t>> progress;
    int completions = 0;
    Pipeline().PreLoad(
        3, &loader, Assets(12),
        [&progress](int32_t loaded, int32_t total) { progress.emplace_back(loaded, total); },
        Count(completions));
    EXPECT_TRUE(Pipeline().IsPreLoading());
    EXPECT_TRUE(progress.empty());

    std::vector<size_t> perFrame;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        perFrame.push_back(progress.size());
    }
    EXPECT_EQ(std::vector<size_t>({0, 5, 10, 12, 12}), perFrame);
    ASSERT_EQ(12u, progress.size());
    EXPECT_EQ(std::make_pair(1, 12), progress.front());
    EXPECT_EQ(std::make_pair(12, 12), progress.back());
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(Pipeline().IsPreLoading());
    EXPECT_EQ(12u, loader.LoadedPaths().size());
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]AllPreLoadComplete: 3"));
}

TEST_F(LoadPipelineMgrTest, EmptyPreloadCompletesInTheCallAndFilesNoLoader) {
    int completions = 0;
    Pipeline().PreLoad(0, &loader, {}, nullptr, Count(completions));
    EXPECT_EQ(1, completions);
    Pipeline().PreLoad(0, &loader, {}, nullptr, Count(completions));
    EXPECT_EQ(2, completions);
    EXPECT_FALSE(Log().HasContaining("Repeat PreLoad"));
}

TEST_F(LoadPipelineMgrTest, SecondPreloadWhileOneRunsOrARepeatedIdIsRefused) {
    int first = 0;
    int refused = 0;
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(first));
    Pipeline().PreLoad(2, &loader, Assets(2), nullptr, Count(refused));
    RunFrames(3);
    EXPECT_EQ(1, first);
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(refused));
    RunFrames(3);
    EXPECT_EQ(0, refused);
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]Error:PreLoading Now"));
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]Error:Repeat PreLoad 1"));

    Pipeline().UnloadPreLoad(1);
    EXPECT_TRUE(loader.LoadedPaths().empty());
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(first));
    RunFrames(3);
    EXPECT_EQ(2, first);
}

TEST_F(LoadPipelineMgrTest, MissingAssetsStillCountTowardCompletion) {
    int completions = 0;
    Pipeline().LoadPermanentAssets(Assets(3, false), Count(completions));
    RunFrames(3);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(3u, Log().Texts(Engine::LogType::Error).size());
    EXPECT_TRUE(Log().Has("[ResourcesLoader]Load Asset Is Null:Pre/a00"));
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]AllLoadPermanentComplete"));
}

TEST_F(LoadPipelineMgrTest, DisposedPipelineLoadsNothingMore) {
    int completions = 0;
    Pipeline().PreLoad(4, &loader, Assets(7), nullptr, Count(completions));
    RunFrames(2);
    Pipeline().Dispose();
    RunFrames(3);
    EXPECT_EQ(0, completions);
    EXPECT_EQ(5u, loader.LoadedPaths().size());
}

TEST_F(LoadPipelineMgrTest, PermanentAssetsEndInTheirMessage) {
    std::vector<std::string> heard;
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::System_PermanentAssetsInitComplete,
        QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [&heard](const QuorelCore::Payload&) { heard.push_back("permanent"); }));
    QuorelCore::ResMgr::Instance()->permanentAssetDict = Assets(6);
    QuorelCore::ResMgr::Instance()->InitPermanentAssets();
    RunFrames(2);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>({"permanent"}), heard);
}

}  // namespace
