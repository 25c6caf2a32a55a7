// The resource loaders: a cached lookup and a template instantiation through an AssetLoader
// beside a bare map lookup and a plain object copy, and the load pipeline's preload of 200 paths
// (frames taken, time per frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/timer/Action.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "presentation/resources/ResMgr.h"

namespace {

using QuorelCore::AssetLoader;
using QuorelCore::UAssetType;

// Used both for writing the files and for building the preload list, so the two stay in step.
constexpr int kPreloadPaths = 200;
// A resource path without its extension; the file under the root is Prefab/Block.json.
constexpr const char* kBlock = "Prefab/Block";
// The loader reads this text from disk and the baselines parse it directly, so both sides work on
// the same template: one object with two children.
constexpr const char* kBlockJson =
    R"({"name": "Block", "scale": [1, 1, 1], "components": ["BoxCollider2D"],
        "children": [{"name": "Icon"}, {"name": "Star"}]})";

// Creates the parent folders first, because opening an output stream does not create them.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before anything reads the file.
    std::ofstream(file) << text;
}

// A resource folder of its own: the block template and the preload list's text assets.
const std::filesystem::path& Folder() {
    // The initialiser runs on the first call only and writes the template and 200 text files.
    // Later calls return the same path without touching the disk.
    static const std::filesystem::path root = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "brixel_bench_res";
        // Clears what an earlier run left, so the folder holds only the files written below.
        std::filesystem::remove_all(dir);
        Write(dir / "Prefab/Block.json", kBlockJson);
        for (int i = 0; i < kPreloadPaths; ++i) {
            Write(dir / ("Pre/a" + std::to_string(i) + ".txt"), "text " + std::to_string(i));
        }
        return dir;
    }();
    return root;
}

// The resource root is set before the runtime starts. Building this ahead of a timed loop also
// keeps the writing of the files out of the measurement.
struct BenchEngine {
    BenchEngine() : runtime(std::make_unique<Engine::ManualClock>()) {
        Engine::Resources::SetRoot(Folder());
        runtime.Start("0_Main");
    }
    Engine::Runtime runtime;
};

void BM_AssetLoaderCachedLookup(benchmark::State& state) {
    BenchEngine engine;
    AssetLoader loader;
    // Fills the cache first, so the loop measures lookups and not reading and parsing the file.
    loader.GetCache(kBlock, UAssetType::Template);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loader.GetCache<Engine::ObjectTemplate>(kBlock, UAssetType::Template));
    }
}
BENCHMARK(BM_AssetLoaderCachedLookup);

void BM_UnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, std::shared_ptr<const Engine::ObjectTemplate>> map;
    std::string error;
    map[kBlock] = std::make_shared<const Engine::ObjectTemplate>(
        *Engine::ObjectTemplate::Parse(kBlockJson, &error));
    // Built once, because find takes a std::string here and passing the literal would construct
    // one for every lookup.
    const std::string key = kBlock;
    for (auto _ : state) {
        // Refers to the stored pointer without copying it, so no reference count changes.
        benchmark::DoNotOptimize(map.find(key)->second);
    }
}
BENCHMARK(BM_UnorderedMapLookup);

// The same lookup handing out shared ownership, as the loader does.
void BM_UnorderedMapLookupShared(benchmark::State& state) {
    std::unordered_map<std::string, std::shared_ptr<const Engine::ObjectTemplate>> map;
    std::string error;
    map[kBlock] = std::make_shared<const Engine::ObjectTemplate>(
        *Engine::ObjectTemplate::Parse(kBlockJson, &error));
    const std::string key = kBlock;
    for (auto _ : state) {
        // The copy raises the reference count and its destruction lowers it again, both within the
        // timed iteration.
        std::shared_ptr<const Engine::ObjectTemplate> shared = map.find(key)->second;
        benchmark::DoNotOptimize(shared);
    }
}
BENCHMARK(BM_UnorderedMapLookupShared);

void BM_AssetLoaderInstantiate(benchmark::State& state) {
    BenchEngine engine;
    AssetLoader loader;
    loader.GetCache(kBlock, UAssetType::Template);
    for (auto _ : state) {
        Engine::SceneObject* copy = loader.GetCacheSceneObject(kBlock);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Destroys each copy at once, untimed, so that objects do not pile up in the scene over
        // the iterations.
        Engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssetLoaderInstantiate);

void BM_PlainObjectCopy(benchmark::State& state) {
    std::string error;
    const Engine::ObjectTemplate original = *Engine::ObjectTemplate::Parse(kBlockJson, &error);
    for (auto _ : state) {
        // The copy is destroyed at the end of each pass, so this time includes freeing it, unlike
        // the loader's benchmark.
        Engine::ObjectTemplate copy = original;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_PlainObjectCopy);

// One preload of 200 uncached paths per iteration, run frame by frame until it completes.
void BM_Preload200(benchmark::State& state) {
    BenchEngine engine;
    QuorelCore::LoadPipelineMgr* pipeline = QuorelCore::LoadPipelineMgr::Instance();
    pipeline->Init();
    QuorelCore::LoadPipelineMgr::AssetDict assets;
    for (int i = 0; i < kPreloadPaths; ++i) {
        // These match the files Pre/a0.txt to Pre/a199.txt, again without the extension.
        assets.emplace("Pre/a" + std::to_string(i), UAssetType::TextAsset);
    }
    AssetLoader loader;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        bool done = false;
        // The completion callback sets a local flag by reference, which is valid because the loop
        // below does not leave this scope until the flag is set.
        pipeline->PreLoad(1, &loader, assets, nullptr,
                          QuorelCore::Action::FromFunction([&done] { done = true; }));
        // Starts after the PreLoad call, so the time per frame covers only the frames, while the
        // benchmark's own timer includes the call.
        auto start = std::chrono::steady_clock::now();
        while (!done) {
            engine.runtime.RunFrames(1);
            ++frames;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // Releases the same id that PreLoad was given, so the next iteration loads its paths
        // afresh.
        pipeline->UnloadPreLoad(1);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / runs;
    // Averages over frames, not iterations: 0.004 s over 20 frames gives 200. If the preload
    // finished without a frame, the result is 0 instead of a division by zero.
    state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_Preload200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
