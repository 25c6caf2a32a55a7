#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/Settings.h"
#include "engine/time/MainThreadQueue.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "support/LoopbackPeer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace BrixelTest {

// An engine with the framework roots, the settings trusting a test CA for
// "localhost", and TLS peers signed by it; the channel's managers are fresh in
// every test. Frames run on the manual clock, 1/60 s each.
class ChannelFixture : public EngineSingletonFixture {
  protected:
    ChannelFixture() {
        Engine::MainThreadQueue::Clear();
        pki_ = TestCertificates::Make({"localhost"}, {});
        const auto ca = dir_.Path() / "ca.pem";
        const auto settings = dir_.Path() / "Settings.json";
        TestCertificates::WriteFile(ca.string(), pki_.caPem);
        TestCertificates::WriteFile(settings.string(), R"({"WebSocketCAFile": "ca.pem"})");
        ProjectApp::Settings::Load(settings);
    }
    ~ChannelFixture() override {
        QuorelCore::WSNetMgr::Instance()->Dispose();
        QuorelCore::WSNetProxyMgr::Instance()->Dispose();
        ProjectApp::Settings::Reset();
    }

    // A TLS peer (echoing when told) or a cleartext one.
    std::unique_ptr<LoopbackPeer> TlsPeer(bool echo = false) {
        return std::make_unique<LoopbackPeer>(
            LoopbackPeer::Options{true, pki_.serverCertPem, pki_.serverKeyPem, echo});
    }
    static std::unique_ptr<LoopbackPeer> PlainPeer(bool echo = false) {
        return std::make_unique<LoopbackPeer>(LoopbackPeer::Options{false, {}, {}, echo});
    }
    // Nothing listens there: connecting is refused at once.
    static std::string ClosedUrl(const std::string& scheme = "wss") {
        return scheme + "://localhost:1/";
    }

    // Runs frames until `done` holds or the real time passes; true when it held.
    template <class Condition>
    bool RunUntil(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(8)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames for a real time, letting the peers answer meanwhile.
    void RunReal(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }

    TempDir dir_{"brixel-channel"};
    TestPki pki_;
};

}  // namespace BrixelTest
