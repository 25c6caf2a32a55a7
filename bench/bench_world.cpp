// The puzzle world's logic per tap, on whole levels played headless on the manual clock: each
// tap is chosen by the rule "first cell of the largest group" until the board is stuck, then a
// new level is entered (untimed). BM_WorldTap times the world's routing of a tap (the message,
// the prop check, the board's clear start with its score); BM_WorldAfterClear times the steps
// after a clear (save, hint, the after-clear chain with the dead-board check and the offer
// rule); BM_BoardTapLogic is the board's bare clear logic of bench_board, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "core/app/AppObjConst.h"
#include "core/bus/GameDispatcher.h"
#include "core/timer/TimerMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "engine/app/LogConsole.h"
#include "engine/app/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "tween/Tween.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace {

using ProjectApp::GamePlayMsg;
using ProjectApp::LevelEntity;
using ProjectApp::Vector2Int;

void Load(QuorelCore::Data::BaseDataVOModel& table, const std::string& rows) {
    table.OnConfigParser(QuorelCore::SerializeUtil::Parse(rows));
}

struct BenchWorld {
    BenchWorld() : runtime(std::make_unique<Engine::ManualClock>()) {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        runtime.Start("WorldBench");
        Engine::LogConsole::SetEnabled(false);
        LogUtil::IsEnableLog = false;
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        Tween::Init(1024, 1024);
        Engine::EventSystem::RegisterBuiltinTypes();
        QuorelCore::TimerMgr::Instance()->Init();
        Engine::Random::InitState(7);
        auto document = std::make_shared<ProjectApp::Data::Preferences>();
        ProjectApp::PreferencesMgr::Instance()->UsePreferences(document);
        ProjectApp::PreferencesMgr::Instance()->Set(ProjectApp::PreferencesField::hasPropTutorial,
                                                    true);
        std::string scores = "[";
        for (int id = 1; id <= 100; ++id) {
            scores += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                      ",\"blocks\":" + std::to_string(id) + ",\"score\":" + std::to_string(id) +
                      "}";
        }
        Load(*ProjectApp::Data::EliminateScoreVOModel::Instance(), scores + "]");
        Load(*ProjectApp::Data::TargetScoresVOModel::Instance(),
             R"([{"id":1,"targetScores":100000000}])");
        Load(*ProjectApp::Data::RewardScoresVOModel::Instance(), R"([{"id":1,"rewardScores":0}])");
        BrixelBench::LoadLevelGenerate();
        Engine::SceneObject* gamePlay = Engine::SceneObject::Create("[GamePlay]");
        world = gamePlay->AddComponent<ProjectApp::GamePlayWorld>();
        QuorelCore::GameDispatcher::Instance()->AddListener(
            GamePlayMsg::EliminateEnd, QuorelCore::GameDispatcher::ListenerType::FromFunction(
                                           [this](const std::any&) { ++ends; }));
        PastStartDrop();
    }
    void PastStartDrop() {
        runtime.RunFor(2.9);
        for (int i = 0; i < 1000 && world->Level().IsPlayingStartAni(); ++i) {
            runtime.RunFor(0.01);
        }
    }
    // The next tap by the rule; a new level (entered and dropped) when the board is stuck.
    Vector2Int NextTap() {
        std::vector<Vector2Int> largest = world->Level().GetMaxCells();
        for (int tries = 0; tries < 20 && largest.empty(); ++tries) {
            ++levels;
            world->NextLevel();
            PastStartDrop();
            largest = world->Level().GetMaxCells();
        }
        // A board that stays without groups gives a tap on an empty cell, which does nothing.
        return largest.empty() ? Vector2Int{} : largest.front();
    }
    void RunUntilEnd(int before) {
        for (int frames = 0; frames < 1000 && ends == before; ++frames) {
            runtime.RunFor(0.01);
        }
    }
    Engine::Runtime runtime;
    ProjectApp::GamePlayWorld* world = nullptr;
    int ends = 0;
    int levels = 1;
};

void BM_WorldTap(benchmark::State& state) {
    BenchWorld bench;
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        const Vector2Int tap = bench.NextTap();
        const int before = bench.ends;
        const QuorelCore::Payload payload(tap);
        state.ResumeTiming();
        bus->Dispatch(GamePlayMsg::BlockClick, payload);
        state.PauseTiming();
        bench.RunUntilEnd(before);
        state.ResumeTiming();
    }
    state.counters["levels"] = bench.levels;
}
BENCHMARK(BM_WorldTap)->Iterations(400);

void BM_WorldAfterClear(benchmark::State& state) {
    BenchWorld bench;
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    const QuorelCore::Payload size(int32_t{3});
    for (auto _ : state) {
        bus->Dispatch(GamePlayMsg::EliminateEnd, size);
    }
}
BENCHMARK(BM_WorldAfterClear);

void BM_BoardTapLogic(benchmark::State& state) {
    BenchWorld bench;
    LevelEntity& level = bench.world->Level();
    BrixelBench::RunTapLogic(state, level);
}
BENCHMARK(BM_BoardTapLogic);

}  // namespace

BENCHMARK_MAIN();
