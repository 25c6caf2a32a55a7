#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "native/Channel.h"
#include "net/session/SessionFixture.h"
#include "presentation/BaseUI.h"
#include "toolkit/EventContext.h"
#include "toolkit/Object.h"

namespace BrixelTest {

// A bridge that records the account screens' native calls: "updateApp:<json>",
// "facebookLogin", "googleLogin".
class AccountChannel : public SessionChannel {
  public:
    AccountChannel(std::vector<std::string>& events, std::vector<std::string>& calls)
        : SessionChannel(events), m_calls(calls) {}
    void updateApp(std::string_view json) override {
        m_calls.push_back("updateApp:" + std::string(json));
    }
    void facebookLogin() override { m_calls.push_back("facebookLogin"); }
    void googleLogin() override { m_calls.push_back("googleLogin"); }

  private:
    std::vector<std::string>& m_calls;
};

// The game up on an address where nothing listens, with the recording bridge; the account
// screens are opened and clicked by hand.
class AccountFixture : public SessionFixture {
  protected:
    void StartWithRecordingBridge() {
        Start(0.5);
        QuorelCore::Channel::Init(std::make_shared<AccountChannel>(events, nativeCalls));
    }

    static void UI(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static void Click(Toolkit::Object* object) {
        ASSERT_NE(object, nullptr);
        object->DispatchEvent(Toolkit::EventType::Click);
    }
    // Frames until the controller's screen has its component.
    bool ScreenUp(const QuorelCore::BaseUICtrl* ctrl) {
        return RunUntil([ctrl] { return IsOpen(ctrl) && ctrl->HeldUI()->baseUI != nullptr; }, 5);
    }
    // Records every dispatch of `id` on the UI-controller bus, with its payload.
    void HearUI(uint32_t id, std::vector<QuorelCore::Payload>& heard) {
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            id, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                    [&heard](const QuorelCore::Payload& p) { heard.push_back(p); }));
    }

    std::vector<std::string> nativeCalls;
};

}  // namespace BrixelTest
