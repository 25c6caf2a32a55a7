/*
 * Tests the pipeline that loads lists of assets in batches, spread over frames, and reports when a
 * list is done. A preload has an id, a loader that records its paths and an optional progress
 * callback; the permanent list has only a completion. Both put their assets in the permanent
 * cache, and an entry that fails or cannot be loaded still counts, so a list always reaches its
 * end unless the pipeline is disposed. The tests step frames by hand, which makes the exact number
 * of frames part of what they check.
 */
#include "presentation/resources/LoadPipelineMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"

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
            // The padding makes text order match number order, with a02 before a10, so expected
            // lists can be written in sequence.
            std::string path = "Pre/a" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            if (write) {
                WriteResource(path + ".txt", "text");
            }
            assets.emplace(path, UAssetType::TextAsset);
        }
        return assets;
    }

    // The counter is captured by reference and has to outlive the load that reports to it.
    Action Count(int& completions) {
        return Action::FromFunction([&completions] { ++completions; });
    }

    AssetLoader loader;
};

// Asked between frames, a walk first waits out the next frame, as it would the frame it was asked
// in; from the frame after, it starts five loads a frame. Each load arrives a frame after it
// started.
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
    // The counts add up over frames: the first frame is waited out, the second starts loads 1 to
    // 5, the third delivers them and starts 6 to 10, the fourth delivers those and starts the last
    // two, which arrive in the fifth.
    EXPECT_EQ(std::vector<size_t>({0, 0, 5, 10, 12}), perFrame);
    ASSERT_EQ(12u, progress.size());
    EXPECT_EQ(std::make_pair(1, 12), progress.front());
    EXPECT_EQ(std::make_pair(12, 12), progress.back());
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(Pipeline().IsPreLoading());
    EXPECT_EQ(12u, loader.LoadedPaths().size());
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]AllPreLoadComplete: 3"));
}

// An empty list finishes before PreLoad returns and its id is not kept, which is why the same id 0
// is accepted twice.
TEST_F(LoadPipelineMgrTest, EmptyPreloadCompletesInTheCallAndFilesNoLoader) {
    int completions = 0;
    Pipeline().PreLoad(0, &loader, {}, nullptr, Count(completions));
    EXPECT_EQ(1, completions);
    Pipeline().PreLoad(0, &loader, {}, nullptr, Count(completions));
    EXPECT_EQ(2, completions);
    EXPECT_FALSE(Log().HasContaining("Repeat PreLoad"));
}

// Two separate refusals: id 2 is turned away because a preload is running, and the later id 1
// because that id stays taken after its list has completed. Refused calls never run their
// completion.
TEST_F(LoadPipelineMgrTest, SecondPreloadWhileOneRunsOrARepeatedIdIsRefused) {
    int first = 0;
    int refused = 0;
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(first));
    Pipeline().PreLoad(2, &loader, Assets(2), nullptr, Count(refused));
    // Three frames suffice for up to five assets: one waited out, one to start the loads and one
    // for them to arrive.
    RunFrames(3);
    EXPECT_EQ(1, first);
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(refused));
    RunFrames(3);
    EXPECT_EQ(0, refused);
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]Error:PreLoading Now"));
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]Error:Repeat PreLoad 1"));

    // Unloading frees the id and empties the loader's record, so the same preload is accepted and
    // runs again.
    Pipeline().UnloadPreLoad(1);
    EXPECT_TRUE(loader.LoadedPaths().empty());
    Pipeline().PreLoad(1, &loader, Assets(2), nullptr, Count(first));
    RunFrames(3);
    EXPECT_EQ(2, first);
}

// A missing asset logs its own error and then counts as arrived; otherwise one absent file would
// hold up the whole list.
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
    // Two frames are enough to start the first five of seven loads but not to deliver them.
    // Dispose then stops the remaining two from starting and the completion from running, while
    // the five recorded paths stay with the loader.
    RunFrames(2);
    Pipeline().Dispose();
    RunFrames(3);
    EXPECT_EQ(0, completions);
    EXPECT_EQ(5u, loader.LoadedPaths().size());
}

TEST_F(LoadPipelineMgrTest, PermanentAssetsEndInTheirMessage) {
    std::vector<std::string> heard;
    // Registered before the loading starts, so the message cannot be missed.
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::System_PermanentAssetsInitComplete,
        QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [&heard](const QuorelCore::Payload&) { heard.push_back("permanent"); }));
    // InitPermanentAssets takes its list from this field, so it has to be filled first.
    QuorelCore::ResMgr::Instance()->permanentAssetDict = Assets(6);
    QuorelCore::ResMgr::Instance()->InitPermanentAssets();
    // Five start at the end of frame 2, the sixth at the end of frame 3; each arrives a frame
    // after it started.
    RunFrames(3);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>({"permanent"}), heard);
}

// Starts are counted by the paths the loader records as each load begins.
TEST_F(LoadPipelineMgrTest, PreloadStartsLoadsZeroToFourOneFrameAfterTheCallThenFiveAFrame) {
    // An empty Action is accepted when nobody needs to hear about the end.
    Pipeline().PreLoad(5, &loader, Assets(12), nullptr, Action());
    std::vector<size_t> started;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        started.push_back(loader.LoadedPaths().size());
    }
    // The first frame ends the call's frame; loads start at the end of each later one.
    EXPECT_EQ(std::vector<size_t>({0, 5, 10, 12}), started);
}

// The same AssetLoader caches nothing in a plain load, but assets loaded through a preload stay
// cached until UnloadPreLoad takes them out by id.
TEST_F(LoadPipelineMgrTest, PreloadedAssetsLandInThePermanentCacheUntilTheirPreloadIsUnloaded) {
    int completions = 0;
    QuorelCore::ResMgr& mgr = *QuorelCore::ResMgr::Instance();
    Pipeline().PreLoad(6, &loader, Assets(3), nullptr, Count(completions));
    RunFrames(4);
    ASSERT_EQ(1, completions);
    EXPECT_EQ(std::vector<std::string>({"Pre/a00", "Pre/a01", "Pre/a02"}),
              mgr.GetCacheAssetsInfo());
    EXPECT_EQ("text", mgr.GetInCache<Engine::TextAsset>("Pre/a01")->text);

    Pipeline().UnloadPreLoad(6);
    EXPECT_TRUE(mgr.GetCacheAssetsInfo().empty());
    EXPECT_TRUE(loader.LoadedPaths().empty());
    // A second unload of the same id does nothing and logs no error.
    Pipeline().UnloadPreLoad(6);
    EXPECT_EQ(0u, Log().Texts(Engine::LogType::Error).size());
}

TEST_F(LoadPipelineMgrTest, AnEntryTheCacheHoldsArrivesWithinTheWalkAndIsNotLoadedAgain) {
    QuorelCore::ResMgr& mgr = *QuorelCore::ResMgr::Instance();
    auto held = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"", "", "held"});
    mgr.AddCache("Pre/a00", held);
    std::vector<std::pair<int32_t, int32_t>> progress;
    Pipeline().PreLoad(
        7, &loader, Assets(2),
        [&progress](int32_t loaded, int32_t total) { progress.emplace_back(loaded, total); },
        Action());
    RunFrames(2);
    // The held entry arrived as its batch started; the other arrives a frame later.
    EXPECT_EQ(1u, progress.size());
    // Only the entry that had to be loaded is recorded, so the loader holds no path for an asset
    // that was cached before the preload.
    EXPECT_EQ(std::vector<std::string>{"Pre/a01"}, loader.LoadedPaths());
    RunFrames(1);
    EXPECT_EQ(2u, progress.size());
    // The cached object is the same one as before, so existing holders and later readers share it.
    EXPECT_EQ(held, mgr.GetInCache<Engine::TextAsset>("Pre/a00"));
}

// An entry of a kind no loader loads would never arrive and would hold the list at its bar
// value; it is reported once and counted instead.
TEST_F(LoadPipelineMgrTest, AnEntryWithoutALoaderIsReportedOnceAndCountedAsDone) {
    struct Case {
        UAssetType kind;
        const char* line;
    };
    // The last kind is a number cast to the enum, which shows that out-of-range values are
    // reported in the same way as named kinds without a loader.
    const Case cases[] = {
        {UAssetType::Generic, "[LoadPipelineMgr]Error:No Loader For Odd/x Of Kind 0"},
        {UAssetType::Texture, "[LoadPipelineMgr]Error:No Loader For Odd/x Of Kind 5"},
        {UAssetType::DataAsset, "[LoadPipelineMgr]Error:No Loader For Odd/x Of Kind 13"},
        {static_cast<UAssetType>(40), "[LoadPipelineMgr]Error:No Loader For Odd/x Of Kind 40"},
    };
    for (const Case& c : cases) {
        for (bool permanent : {false, true}) {
            Log().Clear();
            // Two ordinary assets go along with the odd one, so completion shows that the rest of
            // the list was still processed.
            LoadPipelineMgr::AssetDict assets = Assets(2);
            assets.emplace("Odd/x", c.kind);
            int completions = 0;
            if (permanent) {
                Pipeline().LoadPermanentAssets(assets, Count(completions));
            } else {
                Pipeline().PreLoad(10, &loader, assets, nullptr, Count(completions));
            }
            RunFrames(4);
            EXPECT_EQ(1, completions) << c.line;
            // Comparing the whole list of errors also proves that the entry is reported no more
            // than once.
            EXPECT_EQ(std::vector<std::string>{c.line}, Log().Texts(Engine::LogType::Error));
            EXPECT_FALSE(QuorelCore::ResMgr::Instance()->HasCache("Odd/x"));
            // Frees id 10 for the next case, which would otherwise be refused as a repeat.
            Pipeline().UnloadPreLoad(10);
        }
    }
}

TEST_F(LoadPipelineMgrTest, AnEmptyPermanentListCompletesInTheCall) {
    int completions = 0;
    Pipeline().LoadPermanentAssets({}, Count(completions));
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(Log().Has("[LoadPipelineMgr]AllLoadPermanentComplete"));
}

// Each entry is cached in the form its kind calls for: the text file becomes a shader with that
// text as its source, and a SceneObject entry is kept as a template, not as a live object.
TEST_F(LoadPipelineMgrTest, PermanentAssetsOfTheirOwnKindsLandInThePermanentCache) {
    WriteResource("Shader/UiKit-Image.txt", "// image");
    WriteResource("Prefab/Block.json", R"({"name": "Block"})");
    int completions = 0;
    Pipeline().LoadPermanentAssets(
        {{"Shader/UiKit-Image", UAssetType::Shader}, {"Prefab/Block", UAssetType::SceneObject}},
        Count(completions));
    RunFrames(3);
    ASSERT_EQ(1, completions);
    QuorelCore::ResMgr& mgr = *QuorelCore::ResMgr::Instance();
    EXPECT_EQ("// image", mgr.GetInCache<Engine::Shader>("Shader/UiKit-Image")->source);
    EXPECT_EQ("Block", mgr.GetInCache<Engine::ObjectTemplate>("Prefab/Block")->name);
    // Permanent loads are recorded by the resource manager's own loader. Prefab/Block comes first
    // although it was listed second, so the record follows path order and not the order of the
    // list.
    EXPECT_EQ(std::vector<std::string>({"Prefab/Block", "Shader/UiKit-Image"}),
              mgr.Loader().LoadedPaths());
}

}  // namespace
