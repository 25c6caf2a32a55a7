// The screen manager: one open and close of a screen without animations (its package already
// loaded, the disposed component freed each time), and IsExistUI with 30 screens open (the
// newest one asked for, the last in the walk) beside a bare map lookup of the same name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app/AppObjConst.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Root.h"

namespace {

using QuorelCore::BaseUI;
using QuorelCore::BaseUICtrl;
using QuorelCore::UIMgr;

constexpr int kOpenScreens = 30;

class BenchUI : public BaseUI {
  public:
    // uiName comes from the caller, not from the class, so one class can stand for many screens at
    // once, each under its own name.
    BenchUI(BaseUICtrl& ctrl, std::string name) : BaseUI(ctrl) { uiName = std::move(name); }

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override {
        info.packageName = "CS603_gameWindows";
        info.assetName = "com_waterMask";
        info.layerType = QuorelCore::UILayerType::System;
    }
};

class BenchUICtrl : public BaseUICtrl {
  public:
    // The argument has been moved into m_name by the time the body runs, so ctrlName is built from
    // the member: "Screen3" gives "Screen3Ctrl".
    explicit BenchUICtrl(std::string name) : m_name(std::move(name)) { ctrlName = m_name + "Ctrl"; }

  protected:
    std::shared_ptr<BaseUI> MakeUI() override { return CreateUI<BenchUI>(m_name); }
    void OnInit() override {}
    void OnDispose() override {}

  private:
    std::string m_name;
};

struct BenchEngine {
    // The resource root is set before the runtime starts, and UIMgr is initialised last, once the
    // scene is started and EngineSingletonGo is set.
    BenchEngine() : runtime(std::make_unique<Engine::ManualClock>()) {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        runtime.Start("0_Main");
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        UIMgr::Instance()->Init();
    }
    Engine::Runtime runtime;
};

void BM_OpenAndCloseScreen(benchmark::State& state) {
    BenchEngine engine;
    // Declared after the engine, so it is destroyed first, while the runtime still exists.
    BenchUICtrl ctrl("BenchUI");
    ctrl.OpenUI({});
    // No return is needed: SkipWithError before the loop makes the loop run zero times.
    if (!UIMgr::Instance()->IsExistUI("BenchUI")) {
        state.SkipWithError("the screen did not open");
    }
    ctrl.CloseUI({});
    for (auto _ : state) {
        ctrl.OpenUI({});
        ctrl.CloseUI({});
        // Inside the timed loop, so its cost is part of the figure and disposed objects do not
        // pile up from lap to lap.
        Toolkit::Root::FreeDisposedObjects();
    }
    if (ctrl.HeldUI() != nullptr || UIMgr::Instance()->GetExistDynamicUICount() != 0) {
        state.SkipWithError("a screen stayed open");
    }
}
BENCHMARK(BM_OpenAndCloseScreen);

void BM_IsExistUIWith30Open(benchmark::State& state) {
    BenchEngine engine;
    // Held by pointer: a growing vector moves the pointers and leaves each controller at the
    // address its screen was given by reference.
    std::vector<std::unique_ptr<BenchUICtrl>> ctrls;
    for (int i = 0; i < kOpenScreens; ++i) {
        ctrls.push_back(std::make_unique<BenchUICtrl>("Screen" + std::to_string(i)));
        ctrls.back()->OpenUI({});
    }
    UIMgr* mgr = UIMgr::Instance();
    // Built once outside the loop, so the timed call does not pay for making the string; with 30
    // screens it is "Screen29".
    const std::string newest = "Screen" + std::to_string(kOpenScreens - 1);
    if (mgr->GetExistDynamicUICount() != kOpenScreens || !mgr->IsExistUI(newest)) {
        state.SkipWithError("the screens did not open");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(mgr->IsExistUI(newest));
    }
}
BENCHMARK(BM_IsExistUIWith30Open);

void BM_UnorderedMapLookupOf30(benchmark::State& state) {
    std::unordered_map<std::string, int> open;
    for (int i = 0; i < kOpenScreens; ++i) {
        // The same names as the screens above, so both benchmarks look up an equal key among 30.
        open["Screen" + std::to_string(i)] = i;
    }
    const std::string newest = "Screen" + std::to_string(kOpenScreens - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(open.find(newest) != open.end());
    }
}
BENCHMARK(BM_UnorderedMapLookupOf30);

}  // namespace

BENCHMARK_MAIN();
