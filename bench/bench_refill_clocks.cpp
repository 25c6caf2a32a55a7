// A day of the 1-s refill ticks of the chests and of the lucky wheel's charges (86 400 ticks; the
// player opens each chest and spends each charge as soon as it is ready), the
// upload-on-count-change form beside the form that uploads the preferences on every tick: time
// per tick and uploads per day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "activities/offers/SpecialChestUICtrl.h"
#include "activities/spin/SpinUICtrl.h"
#include "core/app/AppGlobal.h"
#include "core/app/AppObjConst.h"
#include "core/startup/LayerSeams.h"
#include "core/startup/WSNetMgrRegister.h"
#include "core/timer/TimerMgr.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "net/WSNetMgr.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

constexpr int64_t DayTicks = 86400;

// An engine (whose network is reachable), the default document and a socket that counts the
// preference uploads it takes.
class Clocks {
  public:
    Clocks() : runtime(std::make_unique<Engine::ManualClock>()) {
        runtime.Start("0_Main");
        if (std::getenv("BENCH_CLOCKS_LOG") != nullptr) {
            Engine::LogConsole::SetEcho(true);
        }
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        QuorelCore::TimerMgr::Instance()->Init();
        prefs->Init();
        prefs->StartUp();
        prefs->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
        ProjectApp::LayerSeams::Fill();
        ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
        QuorelCore::WSNetMgr::Instance()->isConnected = true;
        QuorelCore::AppGlobal::SetIsLoginSucceed(true);
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string&) {
                uploads += type == "C2S_preferences" ? 1 : 0;
                return true;
            });
    }
    // Both chests used, their clocks at 0, nothing pending.
    void Empty() {
        prefs->Set(PreferencesField::freeRewardCount, 0);
        prefs->Set(PreferencesField::freeRefreshTime, int64_t{0});
        prefs->Set(PreferencesField::videoRewardCount, 0);
        prefs->Set(PreferencesField::videoRefreshTime, int64_t{0});
        prefs->ImmediateSendSave();
        uploads = 0;
    }
    // No charge left on the wheel, its clock at 0, nothing pending.
    void NoCharges() {
        prefs->Set(PreferencesField::spinHealf, 0);
        prefs->Set(PreferencesField::spinAllTime, int64_t{0});
        prefs->ImmediateSendSave();
        uploads = 0;
    }
    // The player takes whatever is ready, as the chest openings change the counts.
    void TakeReady() {
        if (prefs->freeRewardCount() > 0) {
            prefs->Set(PreferencesField::freeRewardCount, 0);
            prefs->Set(PreferencesField::freeRefreshTime, int64_t{0});
        }
        if (prefs->videoRewardCount() > 0) {
            prefs->Set(PreferencesField::videoRewardCount, prefs->videoRewardCount() - 1);
        }
    }

    Engine::Runtime runtime;
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    int64_t uploads = 0;
};

// Runs one day of ticks per iteration from `reset`'s state: `refresh` is the clock's tick, after
// which the every-tick form uploads, and `use` is the player taking what is ready.
template <class Reset, class Refresh, class Use>
void RunDays(benchmark::State& state, Clocks& clocks, Reset reset, Refresh refresh, Use use) {
    const bool uploadEveryTick = state.range(0) != 0;
    int64_t uploads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        for (int64_t second = 0; second < DayTicks; ++second) {
            refresh();
            if (uploadEveryTick) {
                clocks.prefs->ImmediateSendSave();
            }
            use();
        }
        uploads += clocks.uploads;
    }
    const auto days = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * DayTicks);
    state.counters["uploads_per_day"] = static_cast<double>(uploads) / days;
    state.counters["ns_per_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations() * DayTicks),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Both forms, two days each.
void DayArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgName("upload_every_tick")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
}

void BM_ChestClocksDay(benchmark::State& state) {
    Clocks clocks;
    ProjectApp::SpecialChestUICtrl chest;
    RunDays(
        state, clocks, [&] { clocks.Empty(); }, [&] { chest.RefreshTime(); },
        [&] { clocks.TakeReady(); });
}
BENCHMARK(BM_ChestClocksDay)->Apply(DayArgs);

void BM_SpinClockDay(benchmark::State& state) {
    Clocks clocks;
    ProjectApp::SpinUICtrl spin;
    RunDays(
        state, clocks, [&] { clocks.NoCharges(); }, [&] { spin.RefreshTime(); },
        [&] {
            if (clocks.prefs->spinHealf() > 0) {
                spin.UpdateHealf(-1);
            }
        });
}
BENCHMARK(BM_SpinClockDay)->Apply(DayArgs);

}  // namespace

BENCHMARK_MAIN();
