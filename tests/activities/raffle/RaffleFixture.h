/*
 * Sets up a raffle with the real model and controller between a recorded channel and recorded
 * buses. The constructor prepares clock, login data and preferences; a derived fixture then calls
 * StartRaffle, which registers the modules and starts the recording. From there a test dispatches
 * messages or feeds answers through Reply, and reads the outcome from the lists with Count, Last
 * and SentTypes.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RaffleConf.h"
#include "activities/raffle/RaffleCtrl.h"
#include "activities/raffle/RaffleModel.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/PlayerFixture.h"
#include "engine/time/DeviceClock.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"

namespace RaffleTests {

// Every analytics event with a parameter, as "name:param".
class ParamChannel : public QuorelCore::BaseChannel {
  public:
    // The list is borrowed, not copied, so it must outlive the channel's use of it.
    explicit ParamChannel(std::vector<std::string>& sent) : m_sent(sent) {}
    // An event without a parameter is stored as its bare key, with no colon.
    void onEvent(std::string_view key) override { m_sent.push_back(std::string(key)); }
    void onEventParam(std::string_view key, std::string_view value) override {
        m_sent.push_back(std::string(key) + ":" + std::string(value));
    }

  private:
    std::vector<std::string>& m_sent;
};

// A logged-in player with coins and the gift switch on, the raffle's configuration of three
// packs and four prizes, the raffle model and controller registered and started, and every
// message of the two buses the raffle uses recorded. The server clock stands still at `Now`.
class RaffleFixture : public BrixelTest::PlayerFixture {
  protected:
    // In seconds: the cases add and subtract seconds, such as Now + 600 for a reveal ten minutes
    // ahead.
    static constexpr int64_t Now = 1'766'800'000;

    RaffleFixture() {
        // The device clock takes microseconds, hence the factor. Both clocks get the same moment,
        // so waits come out exact to the second.
        Engine::DeviceClock::SetFixed(Now * 1'000'000);
        QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(Now);
        QuorelCore::Channel::Init(std::make_unique<ParamChannel>(events));
        loginModel->loginData->conf = RaffleConf();
        // Creates the record, stores it in the login data and binds a reference to it, so the
        // fields set below are those of the stored record.
        auto& basic =
            *(loginModel->loginData->basic = std::make_shared<ProjectApp::Protocol::Basic>());
        basic.credit = 5000;
        basic.gifts_switch = true;
        infoModel->infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        // Login data and info data share one Basic object; a change through either is seen through
        // both.
        infoModel->infoData->basic = loginModel->loginData->basic;
        // Comes after the player's record is filled: the cases expect to find its 5000 coins in
        // the preferences.
        prefs = StartPreferences();
        ProjectApp::CommonGlobal::Instance()->Init();
    }
    // The fixed time belongs to the device clock, not to this object, so it would otherwise stay
    // in force for later tests.
    ~RaffleFixture() override { Engine::DeviceClock::UseReal(); }

    // The raffle's model and controller (and any screen controllers added first) started.
    void StartRaffle() {
        QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
        auto modelPtr = std::make_unique<ProjectApp::RaffleModel>();
        auto ctrlPtr = std::make_unique<ProjectApp::RaffleCtrl>();
        // The plain pointers are taken before the moves below empty the unique_ptrs. The module
        // manager owns both objects from then on; `model` and `ctrl` only look at them.
        model = modelPtr.get();
        ctrl = ctrlPtr.get();
        modules->AddModel("RaffleModel", std::move(modelPtr));
        modules->AddCtrl("RaffleCtrl", std::move(ctrlPtr));
        // Both modules are registered before either is started.
        modules->Init();
        using ProjectApp::CtrlMsg;
        using ProjectApp::UICtrlMsg;
        // Recording begins after Init, so messages sent while the modules start are not in the
        // lists.
        Record<QuorelCore::CtrlDispatcher>(
            ctrlMsgs, {CtrlMsg::OpenRaffleRules, CtrlMsg::RafflePopupsProcessFinish,
                       CtrlMsg::FreshRaffleExtraInfo, CtrlMsg::FreshRaffleHistoryInfo,
                       CtrlMsg::NextGameStartProcess, CtrlMsg::InitRafflePopupsProcess,
                       CtrlMsg::GetRaffleRewardMsg, CtrlMsg::GetFreeOrADTicketMsg,
                       CtrlMsg::ReqRaffleExtraInfo, CtrlMsg::NextRafflePopupsProcess});
        Record<QuorelCore::UICtrlDispatcher>(
            uiMsgs, {UICtrlMsg::C_OpenTipsUI, UICtrlMsg::TicketBannerUI_Open,
                     UICtrlMsg::C_OpenRaffleRewardUI, UICtrlMsg::C_OpenLotteryRankUI});
    }

    // Works for either bus, as both offer the same Instance, AddListener and ListenerType.
    template <class Bus>
    static void Record(std::vector<std::pair<uint32_t, QuorelCore::Payload>>& into,
                       std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) {
            // The list is captured by reference and must outlive the listener; the id is captured
            // by value because the loop variable is gone when a message arrives. Each message is
            // stored with its own copy of the payload.
            Bus::Instance()->AddListener(id, Bus::ListenerType::FromFunction(
                                                 [&into, id](const QuorelCore::Payload& payload) {
                                                     into.push_back({id, payload});
                                                 }));
        }
    }

    // A received text through the channel's decoder, then delivered.
    static void Receive(const std::string& text) {
        // Decoding and delivery are both done here, so a test can check the effects right after
        // the call.
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(text);
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    // `data` is pasted in as raw JSON, so "null" and "{}" arrive as null and an empty object.
    // `type` and `err` are put between quotes without escaping and must hold no quote or
    // backslash. Reply("X", "{}") yields {"type":"X","err":"","data":{}}.
    static void Reply(const std::string& type, const std::string& data,
                      const std::string& err = "") {
        Receive(R"({"type":")" + type + R"(","err":")" + err + R"(","data":)" + data + "}");
    }

    // An extra-info record with the fields most cases set.
    static std::shared_ptr<ProjectApp::Protocol::S2C_common_raffle_extra_info_data> Extra(
        int32_t ticket = 3, int64_t revealTime = 0) {
        // The purchase counts are left alone, so no pack has a discount until a case sets one. A
        // reveal time of 0 stands for a pool still filling.
        auto data = std::make_shared<ProjectApp::Protocol::S2C_common_raffle_extra_info_data>();
        data->ticket = ticket;
        data->reveal_time = revealTime;
        data->progress = 0.4;
        data->ad_lefts = 2;
        return data;
    }

    int Count(const std::vector<std::pair<uint32_t, QuorelCore::Payload>>& msgs,
              uint32_t id) const {
        int n = 0;
        for (const auto& [msg, payload] : msgs) {
            n += msg == id ? 1 : 0;
        }
        return n;
    }
    // Searches from the newest message back and gives nullptr if the id was never recorded. The
    // pointer leads into the vector, so it may dangle once another message is added to the same
    // list.
    const QuorelCore::Payload* Last(
        const std::vector<std::pair<uint32_t, QuorelCore::Payload>>& msgs, uint32_t id) const {
        for (auto it = msgs.rbegin(); it != msgs.rend(); ++it) {
            if (it->first == id) {
                return &it->second;
            }
        }
        return nullptr;
    }
    // The types in the order of sending, so a comparison checks order as well as content.
    std::vector<std::string> SentTypes() const {
        std::vector<std::string> types;
        for (const BrixelTest::SentRecord& record : sent) {
            types.push_back(record.type);
        }
        return types;
    }

    ProjectApp::PreferencesMgr* prefs = nullptr;
    // Null until StartRaffle has run, as is `ctrl`.
    ProjectApp::RaffleModel* model = nullptr;
    ProjectApp::RaffleCtrl* ctrl = nullptr;
    std::vector<std::string> events;
    std::vector<std::pair<uint32_t, QuorelCore::Payload>> ctrlMsgs;
    std::vector<std::pair<uint32_t, QuorelCore::Payload>> uiMsgs;
};

}  // namespace RaffleTests
