// The server channel's round trip: a typical request out and a 1-KiB reply
// back through WSNetMgr (encoded, sent, received, decoded and delivered by
// WSNetDispatcher in the next frame), in text mode (wss://) and in binary mode
// (ws://, every request enciphered, the reply an enciphered server frame);
// beside it, a bare Beast client writing the same request bytes and reading
// the same reply from the same loopback peer, as the floor of what the
// transport costs. All in this process, the peer on a thread of its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/app/AppObjConst.h"
#include "core/app/Settings.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/startup/LayerSeams.h"
#include "core/startup/WSNetMgrRegister.h"
#include "devserver/CertMaker.h"
#include "devserver/FrameCodec.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "net/protocol/C2S_update_credit.h"
#include "net/protocol/S2CJsonProto.h"
#include "support/DevServerClient.h"
#include "support/LoopbackPeer.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/JsonFields.h"
#include "util/json/SerializeUtil.h"

namespace {

using BrixelTest::LoopbackPeer;
using QuorelCore::WSNetMgr;

constexpr const char* Key = "k3v9m1x7q5z0b8n2";
constexpr const char* IVector = "w4r6tjyhgfdsaplo";
constexpr const char* ReplyType = "S2C_bench_reply";

struct ReplyData {
    std::string text;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ReplyData, text),
    };
};

struct S2C_bench_reply : QuorelCore::S2CJsonProto<ReplyData> {
    S2C_bench_reply() { type = ReplyType; }
};

const std::string& PackageName() {
    static const std::string name = "com.example.brixel";
    return name;
}

// A reply of exactly 1,024 bytes of JSON text.
std::string ReplyJson() {
    const std::string head =
        std::string(R"({"type":")") + ReplyType + R"(","err":null,"data":{"text":")";
    const std::string tail = R"("}})";
    return head + std::string(1024 - head.size() - tail.size(), 'x') + tail;
}

std::string RequestJson() {
    ProjectApp::Protocol::C2S_update_credit request;
    request.data.change = 25;
    request.data.from = "lucky spin";
    return QuorelCore::SerializeUtil::ToRawJson(request);
}

// The engine, the certificates, the settings trusting them and the two peers
// (TLS answering with the reply's text, cleartext with its enciphered frame).
struct Bench {
    Bench() : runtime(std::make_unique<Engine::ManualClock>()) {
        if (std::getenv("BENCH_CHANNEL_LOG") != nullptr) {
            Engine::LogConsole::SetEcho(true);
        }
        dir = std::filesystem::temp_directory_path() /
              ("brixel-bench-channel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "data");
        std::string fault;
        if (!DevServer::CertMaker::Make(dir, fault)) {
            throw std::runtime_error(fault);
        }
        WriteFile(dir / "Settings.json", R"({"WebSocketCAFile": "ca.pem"})");
        ProjectApp::Settings::Load(dir / "Settings.json");
        Engine::Application::SetPersistentDataPath(dir / "data");
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        runtime.Start("0_Main");
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        QuorelCore::AppFacade_Frame::WebSocketPort = "/8006/";
        QuorelCore::AppFacade_Frame::WebSocketTestPort = "/8056/";
        QuorelCore::JsonEncryptUtil::PackageName = &PackageName;
        QuorelCore::EncryptConst::SetAES_Key(Key);
        QuorelCore::EncryptConst::SetAES_IVector(IVector);
        QuorelCore::AppGlobal::IsGameStart = true;
        // As a released game runs: without the dumps of every request and reply.
        QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::NetRelease;

        reply = ReplyJson();
        request = RequestJson();
        DevServer::FrameCodec codec(Key, IVector);
        const auto enciphered = codec.EncodeServer(reply, DevServer::FrameMode::Enciphered);
        binaryReply.assign(enciphered.begin(), enciphered.end());
        const auto sealed = codec.EncodeClient(request, 7);
        binaryRequest.assign(sealed.begin(), sealed.end());
        tlsPeer = std::make_unique<LoopbackPeer>(
            LoopbackPeer::Options{true, ReadFile(dir / "server.pem"), ReadFile(dir / "server.key"),
                                  false},
            LoopbackPeer::Message{true, reply});
        plainPeer = std::make_unique<LoopbackPeer>(LoopbackPeer::Options{false, {}, {}, false},
                                                   LoopbackPeer::Message{false, binaryReply});
    }
    ~Bench() {
        WSNetMgr::Instance()->Dispose();
        QuorelCore::WSNetProxyMgr::Instance()->Dispose();
        tlsPeer.reset();
        plainPeer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::string text;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        char chunk[4096];
        for (std::size_t n;
             file != nullptr && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
            text.append(chunk, n);
        }
        if (file != nullptr) {
            std::fclose(file);
        }
        return text;
    }

    // Runs frames until `done` or two seconds of real time.
    template <class Condition>
    bool RunUntil(Condition done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            runtime.RunFrames(1);
        }
        return true;
    }

    std::filesystem::path dir;
    Engine::Runtime runtime;
    std::string reply;
    std::string request;
    std::string binaryReply;
    std::string binaryRequest;
    std::unique_ptr<LoopbackPeer> tlsPeer;
    std::unique_ptr<LoopbackPeer> plainPeer;
};

Bench* TheBench = nullptr;

// One round trip after another through the channel to `peer`.
void ChannelRoundTrips(benchmark::State& state, LoopbackPeer& peer) {
    Bench& bench = *TheBench;
    // A fresh channel each time: the managers of the last run were disposed.
    ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
    WSNetMgr* net = WSNetMgr::Instance();
    net->RegisterS2CProtoType<S2C_bench_reply>(ReplyType);
    net->Init();
    QuorelCore::AppFacade_Frame::WebSocketUrls = {peer.Url("localhost", "")};
    int replies = 0;
    auto listener = QuorelCore::WSNetDispatcher::ListenerType::FromFunction(
        [&replies](const QuorelCore::BaseS2CJsonProto&) { ++replies; });
    QuorelCore::WSNetDispatcher::Instance()->AddListener(ReplyType, listener);
    if (!net->Connect(QuorelCore::Action{}) || !bench.RunUntil([&] { return net->isConnected; })) {
        state.SkipWithError("the channel did not open");
    }
    // The login is not what is measured: requests go as they do once logged in.
    QuorelCore::AppGlobal::SetIsLoginSucceed(true);
    ProjectApp::Protocol::C2S_update_credit request;
    request.data.change = 25;
    request.data.from = "lucky spin";
    for (auto _ : state) {
        const int before = replies;
        if (!net->Send(request) || !bench.RunUntil([&] { return replies > before; })) {
            state.SkipWithError("no reply came back");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bench.reply.size()));
    net->Close();
    bench.RunUntil([&] { return !net->isConnected; });
    QuorelCore::WSNetDispatcher::Instance()->RemoveListener(ReplyType, listener);
    net->Dispose();
    QuorelCore::WSNetProxyMgr::Instance()->Dispose();
}

// The same bytes by a bare Beast client on the same loopback peer.
void BareRoundTrips(benchmark::State& state, LoopbackPeer& peer, bool secure,
                    const std::string& request) {
    Bench& bench = *TheBench;
    BrixelTest::DevServerClient client;
    std::string fault;
    if (!client.Connect("localhost", peer.Port(), secure, "/8006/", bench.dir / "ca.pem", fault)) {
        state.SkipWithError(("no connection: " + fault).c_str());
    }
    const std::vector<uint8_t> bytes(request.begin(), request.end());
    for (auto _ : state) {
        const bool sent = secure ? client.SendText(request) : client.SendBinary(bytes);
        if (!sent || !client.Read()) {
            state.SkipWithError("no reply came back");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bench.reply.size()));
}

void BM_ChannelText(benchmark::State& state) {
    ChannelRoundTrips(state, *TheBench->tlsPeer);
}
void BM_BareBeastText(benchmark::State& state) {
    BareRoundTrips(state, *TheBench->tlsPeer, true, TheBench->request);
}
void BM_ChannelBinary(benchmark::State& state) {
    ChannelRoundTrips(state, *TheBench->plainPeer);
}
void BM_BareBeastBinary(benchmark::State& state) {
    BareRoundTrips(state, *TheBench->plainPeer, false, TheBench->binaryRequest);
}

BENCHMARK(BM_ChannelText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBeastText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBeastBinary)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ProjectApp::LayerSeams::Fill();
    Bench bench;
    TheBench = &bench;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheBench = nullptr;
    return 0;
}
