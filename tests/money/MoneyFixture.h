/*
 * Brings the game to a logged-in state and leaves the tests with the cash engine, the preferences
 * and the player's info at hand. SetUp launches the game, feeds it a login reply and then puts
 * Record in the place of the request sender. From then on a request ends up in Sent(), where
 * SentOf and CashRequests pick it out by type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/AppConst.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartUpFixture.h"
#include "data/state/PreferencesMgr.h"
#include "money/cash/GpCardCtrl.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// The game past its login with the gift switch on and a cash record in the player's info; every
// request the game sends is recorded instead of sent.
class MoneyFixture : public StartUpFixture {
  protected:
    void SetUp() override {
        // Set ahead of Launch so that the startup already runs with it.
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        Run(3.0);
        prefs = ProjectApp::PreferencesMgr::Instance();
        ASSERT_NE(prefs, nullptr);
        engine = ProjectApp::GpCardCtrl::Instance();
        ASSERT_NE(engine, nullptr);
        // The cast gives null for a missing model or one of another class, and the assertion below
        // stops the setup in both cases.
        info = dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
        ASSERT_NE(info, nullptr);
        info->basic().gifts_switch = true;
        // SetBalance writes through this pointer without a check, so the record must exist before
        // a test begins.
        if (!info->basic().SPEC_COIN) {
            info->basic().SPEC_COIN = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>();
        }
        // The list is static and outlives a single test, so requests left from an earlier one are
        // dropped before recording starts.
        Sent().clear();
        QuorelCore::RequestSender::SendWritten = &Record;
    }

    struct Request {
        std::string type;
        QuorelCore::Json json;
    };
    static std::vector<Request>& Sent() {
        static std::vector<Request> sent;
        return sent;
    }
    // The messages of one type sent so far, in order.
    static std::vector<QuorelCore::Json> SentOf(std::string_view type) {
        std::vector<QuorelCore::Json> messages;
        for (const Request& request : Sent()) {
            if (request.type == type) {
                messages.push_back(request.json);
            }
        }
        return messages;
    }
    static std::vector<QuorelCore::Json> CashRequests() { return SentOf("C2S_update_spec_coin"); }
    void SetBalance(float dollars) { info->basic().SPEC_COIN->PP = dollars; }

    ProjectApp::PreferencesMgr* prefs = nullptr;
    ProjectApp::GpCardCtrl* engine = nullptr;
    ProjectApp::InfoModel* info = nullptr;

  private:
    // Calling `write` produces the message text that would have been sent. Returning true tells
    // the game that the request went out.
    static bool Record(std::string_view type, const QuorelCore::RequestSender::WriteJson& write) {
        Sent().push_back({std::string(type), QuorelCore::Json::parse(write())});
        return true;
    }
};

}  // namespace BrixelTest
