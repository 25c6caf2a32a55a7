// The bridge against the simulated host: the twenty device-fact reads of the login request through
// AndroidChannel, with the host-name cache and with every host name built anew; and one error line
// through the error capture (report and file line) beside a bare log-console write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "native/AndroidChannel.h"
#include "native/services/ConsoleMgr.h"
#include "util/log/LogUtil.h"

namespace {

using QuorelCore::AndroidChannel;

// The device facts the login request reads, one host call each.
int64_t ReadLoginFacts(AndroidChannel& channel) {
    int64_t size = 0;
    size += static_cast<int64_t>(channel.lang().size() + channel.dev_fac().size());
    size += channel.sdk_int();
    size += static_cast<int64_t>(channel.dev_model().size());
    size += channel.isRoot() + channel.isProxy() + channel.isVPN();
    size += static_cast<int64_t>(channel.pg().size()) + channel.ver_code();
    size += static_cast<int64_t>(channel.ver().size() + channel.os_ver().size() +
                                 channel.channel().size() + channel.imsi().size() +
                                 channel.aid().size() + channel.umid().size() +
                                 channel.idfa().size() + channel.hash().size());
    size += channel.debug();
    size += static_cast<int64_t>(channel.network().size());
    return size;
}

struct BridgeSetUp {
    BridgeSetUp() {
        Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                                   "brixel-bench-bridge");
        QuorelCore::AppFacade_Frame::SDKApiPrefix = "vanto";
        channel.Init(nullptr);
    }
    AndroidChannel channel;
};

void BM_LoginFactsWithNameCache(benchmark::State& state) {
    BridgeSetUp setUp;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLoginFacts(setUp.channel));
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_LoginFactsWithNameCache);

void BM_LoginFactsBuildingEveryName(benchmark::State& state) {
    BridgeSetUp setUp;
    for (auto _ : state) {
        // Forgetting the cache before the read makes every call build its host name.
        setUp.channel.funcNameDict.clear();
        benchmark::DoNotOptimize(ReadLoginFacts(setUp.channel));
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_LoginFactsBuildingEveryName);

void BM_ErrorLineThroughTheCapture(benchmark::State& state) {
    Engine::LogConsole::SetCaptureLimit(0);
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                               "brixel-bench-console");
    QuorelCore::AppConst::IsDebugVersion = true;
    QuorelCore::ConsoleMgr* mgr = QuorelCore::ConsoleMgr::Instance();
    mgr->Init();
    int64_t reports = 0;
    QuorelCore::ChannelDispatcher::Instance()->AddListener(
        QuorelCore::ChannelRawMsg::ReportError,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&reports](const QuorelCore::Payload&) { ++reports; }));
    for (auto _ : state) {
        LogUtil::LogError("[Bench]an error line");
        // Delivers the queued report to its listener.
        runtime.RunFrame();
    }
    mgr->Dispose();
    if (reports != static_cast<int64_t>(state.iterations())) {
        state.SkipWithError("a report was lost");
    }
}
BENCHMARK(BM_ErrorLineThroughTheCapture);

void BM_BareLogConsoleWrite(benchmark::State& state) {
    Engine::LogConsole::SetCaptureLimit(0);
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    for (auto _ : state) {
        Engine::LogConsole::Write(Engine::LogType::Error, "[Bench]an error line");
        runtime.RunFrame();
    }
}
BENCHMARK(BM_BareLogConsoleWrite);

}  // namespace

BENCHMARK_MAIN();
