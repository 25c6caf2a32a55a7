/*
 * Takes the app through startup, login and user info into the lobby, then puts its bridge on a
 * simulated Android host. Tests drive it by dispatching message ids on two separate dispatchers,
 * one for screens and one for controllers, or by sending click events to toolkit objects. Results
 * come back in two records: the messages gathered in heard, and the host calls turned into text.
 * HearScreens or HearCtrls has to run before the messages of interest, since a listener notes only
 * what is dispatched after it was added.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartUpFixture.h"
#include "host/AndroidHost.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "toolkit/EventContext.h"
#include "toolkit/Object.h"

namespace BrixelTest {

// The game started past a login and in the lobby, its bridge on the simulated Android host, with
// the messages a test names recorded in order as "<name>" or "<name>=<int or bool payload>".
class ShellScreenFixture : public StartUpFixture {
  protected:
    void SetUp() override {
        // Set ahead of Launch so that the flag already holds while startup runs.
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        GiveUserInfo();
        Run(3.0);
        // Comes last, so calls made during start and login are not in the host's record when the
        // test begins.
        UseHost();
    }

    static ProjectApp::InfoModel& Info() {
        return *dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
    }

    template <class T>
    static T* Ctrl(const char* name) {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<T>(name);
    }

    static void ToScreens(uint32_t id, std::any payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static void ToCtrls(uint32_t id, std::any payload = {}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static void Click(Toolkit::Object* object) { object->DispatchEvent(Toolkit::EventType::Click); }

    void HearScreens(std::initializer_list<std::pair<uint32_t, const char*>> ids) {
        for (auto [id, name] : ids) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(id, Note(name));
        }
    }
    void HearCtrls(std::initializer_list<std::pair<uint32_t, const char*>> ids) {
        for (auto [id, name] : ids) {
            QuorelCore::CtrlDispatcher::Instance()->AddListener(id, Note(name));
        }
    }

    // The host calls of one method, each as its arguments joined by "|".
    static std::vector<std::string> HostCalls(std::string_view method) {
        std::vector<std::string> calls;
        for (const Host::HostCall& call : Host::AndroidHost::CallsOf(method)) {
            std::string text;
            for (const Host::Value& arg : call.args) {
                // The separator is left out while the text is still empty: "BRX42" and "Copied"
                // give "BRX42|Copied", and a call without arguments gives an empty entry rather
                // than none.
                text += (text.empty() ? "" : "|") + Host::ValueText(arg);
            }
            calls.push_back(text);
        }
        return calls;
    }

    // Both dispatchers write here, so the order holds across screen and controller messages. It
    // grows until a test clears it.
    std::vector<std::string> heard;

  private:
    // The user info the login brings: the gift switch on.
    static void GiveUserInfo() { Info().basic().gifts_switch = true; }

    static void UseHost() {
        QuorelCore::AppFacade_Frame::SDKApiPrefix = "vanto";
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = true;
        Host::AndroidHost::Reset();
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        // Drops whatever the channel's setup asked of the host, so a test counts only its own
        // calls.
        Host::AndroidHost::ClearCalls();
    }

    QuorelCore::AppDispatcher::ListenerType Note(std::string text) {
        return QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [this, text](const std::any& payload) {
                std::string entry = text;
                // any_cast matches the exact type: an int32_t 1 gives "SetStatus=1", while an
                // empty payload, or one of another type such as uint32_t, leaves the bare name.
                if (const auto* number = std::any_cast<int32_t>(&payload)) {
                    entry += "=" + std::to_string(*number);
                } else if (const auto* flag = std::any_cast<bool>(&payload)) {
                    entry += *flag ? "=true" : "=false";
                }
                heard.push_back(entry);
            });
    }
};

}  // namespace BrixelTest
