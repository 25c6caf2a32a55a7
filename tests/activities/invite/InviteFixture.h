/*
 * Starts the game past a login with fixed invitation terms and records what it sends, announces on
 * the two buses and asks of the native bridge. Start must be called first, as it sets the terms
 * and connects all the recorders. A test then acts, passes time with Step, feeds server messages
 * in through Reply and counts the records. The recorders write through references into the
 * fixture's own fields, so those fields must outlive them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Invite.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace InviteTests {

// The bridge's toasts, copies, share sheets and analytics events, as "toast:...", "copy:...",
// "share sheet" and the event's name.
class NoteChannel : public QuorelCore::BaseChannel {
  public:
    // Keeps a reference to the caller's list and not a copy, so the list has to live as long as
    // the channel.
    explicit NoteChannel(std::vector<std::string>& notes) : m_notes(notes) {}
    // Events are stored by bare name, without a prefix such as "toast:". The text is copied
    // because a string_view does not keep its characters alive.
    void onEvent(std::string_view key) override { m_notes.push_back(std::string(key)); }
    void toast(std::string_view s) override { m_notes.push_back("toast:" + std::string(s)); }
    void copy(std::string_view text, std::string_view) override {
        m_notes.push_back("copy:" + std::string(text));
    }
    // What is shared is not recorded, only that a sheet was asked for.
    void share(std::string_view) override { m_notes.push_back("share sheet"); }

  private:
    std::vector<std::string>& m_notes;
};

// The game started past a login whose configuration pays 1000 coins per friend and 500 for
// entering a code, with every request that would go out recorded (type and JSON) and the
// bridge's notes taken.
class InviteFixture : public BrixelTest::StartUpFixture {
  protected:
    void Start() {
        // Set before Launch, so that it already holds while the game starts up.
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        // The login reply comes before the configuration is put in place, because the terms are
        // stored in the login data.
        GiveLoginReply();
        auto conf = std::make_shared<ProjectApp::Protocol::Conf>();
        conf->invite = std::make_shared<ProjectApp::Protocol::ConfigInvite>();
        // The inviter's reward per friend is 1000 and the reward for entering a code is 500; two
        // different amounts keep a test from mistaking one for the other.
        conf->invite->credit = 1000;
        conf->invite->USD = 0.5;
        conf->invite->invited_credit = 500;
        conf->share_links = std::make_shared<ProjectApp::Protocol::ShareLinks>();
        conf->share_links->more = "https://brixel.test/i?c=";
        Login()->loginData->conf = conf;
        // Each request is recorded before the result is returned, so a send made to fail through
        // sendWorks still shows up in sent.
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string& json) {
                sent.emplace_back(std::string(type), json);
                return sendWorks;
            });
        KeepLoggedIn();
        Step(3.0);
        // The bridge and the bus listeners are connected after the three seconds above, so notes,
        // uiMsgs and ctrlMsgs leave out the startup. The sender was set earlier, so sent may
        // already hold requests from it.
        QuorelCore::Channel::Init(std::make_unique<NoteChannel>(notes));
        for (uint32_t id :
             {ProjectApp::UICtrlMsg::MM_TitleBarUI_SetStatus, ProjectApp::UICtrlMsg::MM_MainUI_Open,
              ProjectApp::UICtrlMsg::MM_ContactUsUI_Open, ProjectApp::UICtrlMsg::C_OpenInviteUI,
              ProjectApp::UICtrlMsg::C_OpenWakeUpRuleUI}) {
            Hear<QuorelCore::UICtrlDispatcher>(id, uiMsgs);
        }
        for (uint32_t id :
             {ProjectApp::CtrlMsg::BeInvited, ProjectApp::CtrlMsg::MM_AutoUpdateCredit}) {
            Hear<QuorelCore::CtrlDispatcher>(id, ctrlMsgs);
        }
    }

    // Null if the module manager has no model of that name or it is of another type.
    static ProjectApp::LoginModel* Login() {
        return dynamic_cast<ProjectApp::LoginModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    }
    static ProjectApp::InfoModel* Info() {
        return dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
    }
    // The user info's wake-up summary, made when missing.
    static ProjectApp::Protocol::InviteWakeup_summary& Summary() {
        // Needs the user info to be present already; only the two levels below it are filled in,
        // and an existing summary is kept. The reference is good as long as the user info keeps
        // this summary.
        auto& data = Info()->infoData;
        if (!data->invite_wakeup) {
            data->invite_wakeup = std::make_shared<ProjectApp::Protocol::InviteWakeup>();
        }
        if (!data->invite_wakeup->summary) {
            data->invite_wakeup->summary =
                std::make_shared<ProjectApp::Protocol::InviteWakeup_summary>();
        }
        return *data->invite_wakeup->summary;
    }

    // Used after Start in place of a bare Run, so that KeepLoggedIn follows each stretch of time.
    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }
    // Pastes the parts together as they are: data must be valid JSON, and type and err must not
    // need escaping. With "S2C_info" and "{}" the message is
    // {"type":"S2C_info","err":"","data":{}}. The short step afterwards lets the game react to it.
    void Reply(const std::string& type, const std::string& data, const std::string& err = "") {
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(R"({"type":")" + type + R"(","err":")" +
                                                          err + R"(","data":)" + data + "}");
        Step(0.1);
    }
    // Counts from the moment the sender was set, failed sends included.
    int Sent(const std::string& type) const {
        int n = 0;
        for (const auto& [name, json] : sent) {
            n += name == type ? 1 : 0;
        }
        return n;
    }
    // Searches from the newest request backwards. An empty string means that no request of this
    // type was recorded.
    std::string LastSent(const std::string& type) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->first == type) {
                return it->second;
            }
        }
        return "";
    }
    int Count(const std::vector<std::pair<uint32_t, QuorelCore::Payload>>& msgs,
              uint32_t id) const {
        int n = 0;
        for (const auto& [msg, payload] : msgs) {
            n += msg == id ? 1 : 0;
        }
        return n;
    }
    // Compares the whole note, prefix included: "toast:Done" is not found by "Done".
    int CountNote(const std::string& note) const {
        int n = 0;
        for (const std::string& seen : notes) {
            n += seen == note ? 1 : 0;
        }
        return n;
    }

    // What the sender reports back; a test sets it to false to act out a failing connection.
    bool sendWorks = true;
    std::vector<std::pair<std::string, std::string>> sent;
    std::vector<std::string> notes;
    // Message id and payload in order of arrival, for just the ids that Start listens to.
    std::vector<std::pair<uint32_t, QuorelCore::Payload>> uiMsgs;
    std::vector<std::pair<uint32_t, QuorelCore::Payload>> ctrlMsgs;

  private:
    // One body serves both buses, as each has Instance, AddListener and a ListenerType of its own.
    template <class Bus>
    static void Hear(uint32_t id, std::vector<std::pair<uint32_t, QuorelCore::Payload>>& into) {
        // The list is captured by reference so that the fixture's field is filled, and the id by
        // value because it is a parameter that ends with this call.
        Bus::Instance()->AddListener(
            id, Bus::ListenerType::FromFunction([&into, id](const QuorelCore::Payload& payload) {
                into.push_back({id, payload});
            }));
    }
};

}  // namespace InviteTests
