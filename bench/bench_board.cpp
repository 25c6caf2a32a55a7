// The board's tap logic (group search, bounds and falling range of one clear, animations and
// the clearing routine's waits excluded) and one level generation, beside a bare breadth-first
// flood fill over a 10 x 10 array. Goals: a tap's logic under 5 us, a generation under 50 us.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "BenchContent.h"
#include "core/app/AppObjConst.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogConsole.h"
#include "engine/app/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "tween/Tween.h"
#include "util/log/LogUtil.h"

namespace {

using ProjectApp::LevelEntity;
using ProjectApp::LevelGenerateSystem;
using ProjectApp::Vector2Int;

struct BenchBoard {
    BenchBoard() : runtime(std::make_unique<Engine::ManualClock>()) {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        runtime.Start("BoardBench");
        // The figure is the logic itself: the debug log line of each falling range stays out.
        Engine::LogConsole::SetEnabled(false);
        LogUtil::IsEnableLog = false;
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        Tween::Init(1024, 1024);
        Engine::EventSystem::RegisterBuiltinTypes();
        Engine::Random::InitState(7);
        ProjectApp::PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        BrixelBench::LoadLevelGenerate();
        level = std::make_unique<LevelEntity>(Engine::SceneObject::Create("[GamePlay]"));
        generator = std::make_unique<LevelGenerateSystem>(nullptr, *level);
        generator->CreateLevel(3, false);
    }
    ~BenchBoard() {
        generator.reset();
        level.reset();
    }
    Engine::Runtime runtime;
    std::unique_ptr<LevelEntity> level;
    std::unique_ptr<LevelGenerateSystem> generator;
};

void BM_TapLogic(benchmark::State& state) {
    BenchBoard board;
    BrixelBench::RunTapLogic(state, *board.level);
}
BENCHMARK(BM_TapLogic);

void BM_GenerateLevel(benchmark::State& state) {
    BenchBoard board;
    int difficulty = 0;
    for (auto _ : state) {
        board.generator->CreateLevel(1 + difficulty, false);
        difficulty = (difficulty + 1) % 5;
        // A frame between levels, as in play, lets the engine let go of finished routines.
        state.PauseTiming();
        board.runtime.RunFrame();
        state.ResumeTiming();
    }
    if (board.level->remainCount() != 100) {
        state.SkipWithError("a generated board was not full");
    }
}
BENCHMARK(BM_GenerateLevel);

// The same search on a bare array of colours: the floor the board's search stands against.
void BM_BareFloodFill(benchmark::State& state) {
    std::array<uint8_t, 100> colours{};
    for (int i = 0; i < 100; ++i) {
        colours[static_cast<std::size_t>(i)] = static_cast<uint8_t>(1 + (i * 7 + i / 10) % 5);
    }
    for (int i = 40; i < 60; ++i) {
        colours[static_cast<std::size_t>(i)] = 1;
    }
    std::array<int, 400> queue{};
    for (auto _ : state) {
        std::array<bool, 100> seen{};
        int head = 0;
        int tail = 0;
        int found = 0;
        queue[static_cast<std::size_t>(tail++)] = 45;
        while (head < tail) {
            const int cell = queue[static_cast<std::size_t>(head++)];
            const std::size_t at = static_cast<std::size_t>(cell);
            if (seen[at] || colours[at] != 1) {
                continue;
            }
            seen[at] = true;
            ++found;
            const int x = cell % 10;
            const int y = cell / 10;
            if (x > 0)
                queue[static_cast<std::size_t>(tail++)] = cell - 1;
            if (x < 9)
                queue[static_cast<std::size_t>(tail++)] = cell + 1;
            if (y > 0)
                queue[static_cast<std::size_t>(tail++)] = cell - 10;
            if (y < 9)
                queue[static_cast<std::size_t>(tail++)] = cell + 10;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BareFloodFill);

}  // namespace

BENCHMARK_MAIN();
