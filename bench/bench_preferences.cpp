// The preference manager's per-change path (compare, store, queue, typed and
// untyped dispatch, each with a listener) and its flush (lists into the
// pending message, version raise, the message written to JSON and handed to
// the socket) of 10 fields and of every field of the document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/app/AppGlobal.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/startup/LayerSeams.h"
#include "data/state/PreferencesMgr.h"
#include "net/WSNetMgr.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::Data::BlockType;
using ProjectApp::Data::LevelData;
using QuorelCore::ChangeValue;
using QuorelCore::Payload;

// Another value of the field's type.
template <class M>
M Bumped(const M& value) {
    // The branch is picked at compile time, so each type only has to support its own. Bool needs
    // one because adding would not always change it: true + true is 2, which converts back to
    // true.
    if constexpr (std::is_same_v<M, bool>) {
        return !value;
    } else if constexpr (std::is_same_v<M, BlockType>) {
        // Any type other than Gold becomes Gold, so repeated calls alternate between Gold and
        // Normal.
        return value == BlockType::Gold ? BlockType::Normal : BlockType::Gold;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return value == "a" ? "b" : "a";
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        // An empty optional is not equal to "a", so it becomes "a" first and then alternates with
        // "b".
        return value == "a" ? "b" : "a";
    } else if constexpr (std::is_same_v<M, std::shared_ptr<LevelData>>) {
        // Two boards are made on the first call and then handed out in turn, so later calls
        // allocate nothing. They differ by address, not by content, and a null or unknown pointer
        // yields the first.
        static auto boards =
            std::make_pair(std::make_shared<LevelData>(), std::make_shared<LevelData>());
        return value == boards.first ? boards.second : boards.first;
    } else {
        // Numbers go up by one of their own type, for example 7 to 8.
        return value + M(1);
    }
}

struct Sink {
    int64_t calls = 0;
    // Adds the new value, not one, so the total is not a plain call count: values 1, 2 and 3 add 6
    // here, while three calls of OnData add 3.
    void OnInt(const ChangeValue<int32_t>& change) { calls += change.newValue; }
    void OnData(const Payload&) { ++calls; }
};

// A manager with the default document, a listener on each bus, and a socket
// that takes every message.
class Bench {
  public:
    // The document is installed before the listeners are added, so nothing that installing it
    // might dispatch reaches the sink.
    Bench() {
        prefs->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
        QuorelCore::PreferencesDispatcher<int32_t>::Instance()->AddListener(
            PreferencesField::exp.msg,
            QuorelCore::Listener<ChangeValue<int32_t>>::Of<&Sink::OnInt>(&sink));
        QuorelCore::DataDispatcher::Instance()->AddListener(
            PreferencesField::exp.msg, QuorelCore::Listener<Payload>::Of<&Sink::OnData>(&sink));
        ProjectApp::LayerSeams::Fill();
        QuorelCore::WSNetMgr::Instance()->isConnected = true;
        QuorelCore::AppGlobal::SetIsLoginSucceed(true);
        // Keeps only the size of each message and reports success. The lambda holds this, so the
        // object must stay at one address while messages are sent.
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view, const std::string& json) {
                bytes += static_cast<int64_t>(json.size());
                return true;
            });
    }
    // Empties the queue so that the next round starts from a flushed state.
    void Drain() {
        prefs->AutoSaveList(prefs->saveBatch.autoDelaySaveList);
        prefs->ClearPreferencesDic();
    }

    PreferencesMgr* prefs = PreferencesMgr::Instance();
    Sink sink;
    int64_t bytes = 0;
};

void BM_PropertySet(benchmark::State& state) {
    Bench bench;
    int32_t value = 0;
    int64_t sinceDrain = 0;
    for (auto _ : state) {
        // The value grows on each pass, so no two sets in a row carry the same one.
        bench.prefs->Set(PreferencesField::exp, ++value);
        // Draining once per 1024 sets keeps the queue bounded. Pausing the timer has a cost of its
        // own, which this spreads over many sets instead of adding it to each.
        if (++sinceDrain == 1024) {
            state.PauseTiming();
            bench.Drain();
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(bench.sink.calls);
}
BENCHMARK(BM_PropertySet);

void BM_FlushTenFields(benchmark::State& state) {
    Bench bench;
    PreferencesMgr& p = *bench.prefs;
    for (auto _ : state) {
        // Only the flush is timed. The ten changes before it are untimed setup that gives it
        // something to send.
        state.PauseTiming();
        // Each field is bumped from its current value, so every iteration sets something different
        // from the last.
        p.Set(PreferencesField::exp, Bumped(p.exp()));
        p.Set(PreferencesField::curLevel, Bumped(p.curLevel()));
        p.Set(PreferencesField::level, Bumped(p.level()));
        p.Set(PreferencesField::spinHealf, Bumped(p.spinHealf()));
        p.Set(PreferencesField::spinAllTime, Bumped(p.spinAllTime()));
        p.Set(PreferencesField::freeRefreshTime, Bumped(p.freeRefreshTime()));
        p.Set(PreferencesField::videoRefreshTime, Bumped(p.videoRefreshTime()));
        p.Set(PreferencesField::newTime, Bumped(p.newTime()));
        p.Set(PreferencesField::max_score, Bumped(p.max_score()));
        p.Set(PreferencesField::date, Bumped(p.date()));
        state.ResumeTiming();
        p.ImmediateSendSave();
    }
    benchmark::DoNotOptimize(bench.bytes);
}
BENCHMARK(BM_FlushTenFields);

void BM_FlushAllFields(benchmark::State& state) {
    Bench bench;
    PreferencesMgr& p = *bench.prefs;
    for (auto _ : state) {
        state.PauseTiming();
        // Apply passes a pointer to each scalar field, and the fold over the comma operator reads,
        // bumps and sets them one after another, left to right.
        PreferencesField::Scalars.Apply(
            [&](const auto*... field) { (p.Set(*field, Bumped(p.Get(*field))), ...); });
        // Collections go through Save with their contents untouched, since Bumped has no case for
        // lists.
        PreferencesField::Collections.Apply([&](const auto*... field) { (p.Save(*field), ...); });
        state.ResumeTiming();
        p.ImmediateSendSave();
    }
    benchmark::DoNotOptimize(bench.bytes);
}
BENCHMARK(BM_FlushAllFields);

}  // namespace

BENCHMARK_MAIN();
