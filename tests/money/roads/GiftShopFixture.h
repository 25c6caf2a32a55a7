/*
 * Starts the game for tests of the gift screens and brings it to a known logged-in state, with the
 * network sender and the native channel replaced by recorders. What the game sends goes through
 * the sender into `sent`, which SentOf filters by type. Answers go the other way: Reply builds the
 * message text, hands it to WSNetMgr and steps the game so that listeners have acted before the
 * test looks. The lists are cleared at the end of SetUp, so a test counts its own traffic alone.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartUpFixture.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/Conf.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// A bridge that records the toasts and statistic events it is asked for.
class ToastChannel : public QuorelCore::BaseChannel {
  public:
    // The lists are held by reference, so they must stay alive for as long as the channel receives
    // calls.
    ToastChannel(std::vector<std::string>& toasts, std::vector<std::string>& events)
        : m_toasts(toasts), m_events(events) {}
    void toast(std::string_view text) override { m_toasts.emplace_back(text); }
    void onEvent(std::string_view key) override { m_events.emplace_back(key); }

  private:
    std::vector<std::string>& m_toasts;
    std::vector<std::string>& m_events;
};

// The game past its login, the gift switch on, the configured gift country "ID", and every
// request recorded instead of sent. Server answers are handed in by Reply.
class GiftShopFixture : public StartUpFixture {
  protected:
    void SetUp() override {
        // Set ahead of Launch so that the start-up already runs with it.
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        // Written after the login reply has been handed in, so this country is the one that stands
        // in conf when the test begins.
        login()->loginData->conf =
            QuorelCore::SerializeUtil::ToObject<std::shared_ptr<ProjectApp::Protocol::Conf>>(
                R"({"redeem_cash":{"country":"ID"}})");
        info()->basic().gifts_switch = true;
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string& json) {
                sent.push_back({std::string(type), QuorelCore::Json::parse(json)});
                return true;
            });
        KeepLoggedIn();
        Step(3.0);
        QuorelCore::Channel::Init(std::make_unique<ToastChannel>(toasts, events));
        sent.clear();
        toasts.clear();
    }

    struct Request {
        std::string type;
        QuorelCore::Json json;
    };

    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }
    // `data` is inserted as raw JSON and `err` between quotes: Reply("S2C_info", "null") gives
    // {"type":"S2C_info","err":"","data":null}. An `err` containing a quote would break the text.
    void Reply(const std::string& type, const std::string& data, const std::string& err = "") {
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(R"({"type":")" + type + R"(","err":")" +
                                                          err + R"(","data":)" + data + "}");
        Step(0.1);
    }
    // The data of every request of that type, in order.
    std::vector<QuorelCore::Json> SentOf(std::string_view type) const {
        std::vector<QuorelCore::Json> found;
        for (const Request& request : sent) {
            if (request.type == type) {
                // A request without data still adds a null entry, so the size of the result equals
                // the number of requests of that type.
                found.push_back(request.json.value("data", QuorelCore::Json()));
            }
        }
        return found;
    }
    static void ToScreens(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    template <class C>
    static C* UICtrl(const char* name) {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<C>(name);
    }
    template <class C>
    static C* Ctrl(const char* name) {
        // The cast gives null when the registered controller is of another type.
        return dynamic_cast<C*>(QuorelCore::ModuleMgr::Instance()->GetCtrl(name));
    }
    static ProjectApp::LoginModel* login() {
        return dynamic_cast<ProjectApp::LoginModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    }
    static ProjectApp::InfoModel* info() {
        return dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
    }
    // A text as the language table shows it.
    static std::string Lang(std::string_view key) {
        return ProjectApp::LanguageCtrl::Instance()->Get(key);
    }
    static void SetCoins(int32_t coins) { ProjectApp::PreferencesMgr::Instance()->credit = coins; }

    std::vector<Request> sent;
    std::vector<std::string> toasts;
    std::vector<std::string> events;
};

}  // namespace BrixelTest
