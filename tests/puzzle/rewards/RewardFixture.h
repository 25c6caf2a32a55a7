#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/Payload.h"
#include "core/module/ModuleMgr.h"
#include "core/timer/Action.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "host/AndroidHost.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/ScreenFixture.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// The game in a level (past its start drop) with the rewards' outside roads scripted: rewarded
// videos answer as `video` says (or never), reward flights are held until a test lands them
// when `holdFlights` is set, and every request for the server is recorded instead of sent.
class RewardFixture : public ScreenFixture {
  protected:
    enum class Video { Watched, Refused, FailedToLoad, Never };
    struct Flight {
        bool cash = false;
        float amount = 0;
        std::function<void()> landed;
    };
    struct Request {
        std::string type;
        QuorelCore::Json json;
    };

    void SetUp() override {
        ScreenFixture::SetUp();
        Requests().clear();
        // The player's info says cash exists, as the login reply does: the cash engine pays only
        // while the server's gift switch is on.
        if (auto* info = dynamic_cast<ProjectApp::InfoModel*>(
                QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"))) {
            info->basic().gifts_switch = true;
        }
        savedGiftSwitch = ProjectApp::BoardRewardGate::GiftSwitch;
        ProjectApp::BoardRewardGate::GiftSwitch = [this] { return giftSwitch; };
        savedSend = QuorelCore::RequestSender::SendWritten;
        QuorelCore::RequestSender::SendWritten = &RecordRequest;
        ProjectApp::PuzzleScreenUtil::videoPlayer =
            [this](const ProjectApp::PuzzleScreenUtil::VideoCallback& callback,
                   const std::string& tag) { Answer(callback, tag); };
        savedWindowVideo = ProjectApp::SharedWindowSeams::showRewardedVideo;
        ProjectApp::SharedWindowSeams::showRewardedVideo =
            [this](const ProjectApp::SharedWindowSeams::VideoAnswer& answer,
                   const std::optional<std::string>& tag) { Answer(answer, tag.value_or("")); };
        ProjectApp::WorldMoneyGate::ShowCoinFlight = [this](int32_t amount,
                                                            std::function<void()> landed) {
            Fly(false, static_cast<float>(amount), std::move(landed));
        };
        ProjectApp::WorldMoneyGate::ShowRewardFlight =
            [this](bool cash, float amount, Engine::Vector2, std::function<void()> landed) {
                Fly(cash, amount, std::move(landed));
            };
    }
    void TearDown() override {
        ProjectApp::WorldMoneyGate::ShowCoinFlight = nullptr;
        ProjectApp::WorldMoneyGate::ShowRewardFlight = nullptr;
        ProjectApp::SharedWindowSeams::showRewardedVideo = nullptr;
        ScreenFixture::TearDown();
        QuorelCore::RequestSender::SendWritten = savedSend;
        ProjectApp::BoardRewardGate::GiftSwitch = savedGiftSwitch;
        sequences.clear();
    }

    // Rewarded videos go the game's own road (the advert facade over the simulated Android host)
    // and are answered by the host's script on a later frame; interstitials are never ready.
    void UseHostVideos() {
        hostVideos = true;
        ProjectApp::PuzzleScreenUtil::videoPlayer = nullptr;
        ProjectApp::SharedWindowSeams::showRewardedVideo = savedWindowVideo;
        QuorelCore::AppFacade_Frame::SDKApiPrefix = "vanto";
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = true;
        Host::AndroidHost::Reset();
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        Host::AndroidHost::Script().interstitialReady = false;
    }
    // How the next rewarded videos answer.
    void SetVideo(Video answer) {
        video = answer;
        if (!hostVideos) {
            return;
        }
        using Show = Host::HostScript::VideoShow;
        Host::HostScript& script = Host::AndroidHost::Script();
        script.videoReady = answer != Video::FailedToLoad;
        script.videoLoads = answer != Video::FailedToLoad;
        script.videoShow = answer == Video::Refused ? Show::ClosedEarly
                           : answer == Video::Never ? Show::NoAnswer
                                                    : Show::Rewarded;
    }

    void EnterLevel() {
        Play();
        PastStartDrop();
    }

    // Hands a level-flow step to the screen that listens on `openId`, as the world does after a
    // clear; its completions are counted in `stepsDone`.
    void HandStep(uint32_t openId) {
        auto sequence = std::make_unique<QuorelCore::TaskSequence>(
            QuorelCore::Action::FromFunction([this] { ++stepsDone; }));
        sequence->Add([openId](QuorelCore::TaskProcedure& step) {
            ToScreens(openId, QuorelCore::Payload(step.shared_from_this()));
        });
        sequence->Run();
        sequences.push_back(std::move(sequence));
    }

    // Frames until `done` holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (done()) {
                return true;
            }
            Run(0.05);
        }
        return done();
    }

    void LandFlights() {
        std::vector<Flight> landing = std::move(flights);
        flights.clear();
        for (Flight& flight : landing) {
            if (flight.landed) {
                flight.landed();
            }
        }
    }
    void AnswerPendingVideos(bool earned) {
        std::vector<std::function<void(bool)>> answers = std::move(pendingVideos);
        pendingVideos.clear();
        for (auto& answer : answers) {
            answer(earned);
        }
    }

    static std::vector<Request>& Requests() {
        static std::vector<Request> requests;
        return requests;
    }
    static std::vector<Request> RequestsOf(std::string_view type) {
        std::vector<Request> found;
        for (const Request& request : Requests()) {
            if (request.type == type) {
                found.push_back(request);
            }
        }
        return found;
    }

    // The coin and cash change requests, in order.
    static std::vector<Request> Payments() {
        std::vector<Request> found;
        for (const Request& request : Requests()) {
            if (request.type == "C2S_update_credit" || request.type == "C2S_update_spec_coin") {
                found.push_back(request);
            }
        }
        return found;
    }

    Video video = Video::Watched;
    bool holdFlights = false;
    // The server's gift switch as the rewards read it.
    bool giftSwitch = true;
    std::vector<Flight> flights;
    std::vector<std::function<void(bool)>> pendingVideos;
    int videosAsked = 0;
    int stepsDone = 0;

  private:
    static bool RecordRequest(std::string_view type,
                              const QuorelCore::RequestSender::WriteJson& writeJson) {
        Requests().push_back({std::string(type), QuorelCore::SerializeUtil::Parse(writeJson())});
        return true;
    }
    void Answer(const std::function<void(bool)>& answer, const std::string& tag) {
        ++videosAsked;
        videoTags.push_back(tag);
        switch (video) {
            case Video::Watched:
                answer(true);
                break;
            case Video::Refused:
            case Video::FailedToLoad:
                answer(false);
                break;
            case Video::Never:
                pendingVideos.push_back(answer);
                break;
        }
    }
    void Fly(bool cash, float amount, std::function<void()> landed) {
        flights.push_back({cash, amount, std::move(landed)});
        if (!holdFlights) {
            LandFlights();
        }
    }

    QuorelCore::RequestSender::SendFunction savedSend = nullptr;
    ProjectApp::SharedWindowSeams::ShowRewardedVideo savedWindowVideo;
    bool hostVideos = false;
    std::function<bool()> savedGiftSwitch;
    std::vector<std::unique_ptr<QuorelCore::TaskSequence>> sequences;
};

}  // namespace BrixelTest
