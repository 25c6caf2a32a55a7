#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/module/ModuleMgr.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "puzzle/screens/ScreenFixture.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// The in-level screens' game with every request it sends recorded instead of sent, and a bridge
// that also records toasts and parameter events ("name:param").
class CashRewardFixture : public ScreenFixture {
  protected:
    struct Sent {
        std::string type;
        QuorelCore::Json json;
    };

    void SetUp() override {
        ScreenFixture::SetUp();
        SentRequests().clear();
        // The player's info says cash exists, as the login reply does: the cash engine pays only
        // while the server's gift switch is on.
        if (auto* info = dynamic_cast<ProjectApp::InfoModel*>(
                QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"))) {
            info->basic().gifts_switch = true;
        }
        QuorelCore::RequestSender::SendWritten = &Record;
        QuorelCore::Channel::Init(std::make_unique<ToastChannel>(statistics, toasts));
    }

    static std::vector<Sent>& SentRequests() {
        static std::vector<Sent> sent;
        return sent;
    }
    // The cash changes asked of the server, in order.
    static std::vector<float> CashRequests() {
        std::vector<float> changes;
        for (const Sent& s : SentRequests()) {
            if (s.type == "C2S_update_spec_coin") {
                changes.push_back(s.json.at("data").at("change").get<float>());
            }
        }
        return changes;
    }
    int Statistic(std::string_view name) const {
        return static_cast<int>(std::count(statistics.begin(), statistics.end(), name));
    }

    std::vector<std::string> toasts;

  private:
    // The Android bridge, so that rewarded videos go to the simulated host and its script.
    class ToastChannel : public QuorelCore::AndroidChannel {
      public:
        ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
            : m_events(sent), m_toasts(toasts) {}
        void onEvent(std::string_view key) override { m_events.push_back(std::string(key)); }
        void toast(std::string_view text) override { m_toasts.push_back(std::string(text)); }
        void onEventParam(std::string_view key, std::string_view value) override {
            m_events.push_back(std::string(key) + ":" + std::string(value));
        }

      private:
        std::vector<std::string>& m_events;
        std::vector<std::string>& m_toasts;
    };

    static bool Record(std::string_view type, const QuorelCore::RequestSender::WriteJson& write) {
        SentRequests().push_back({std::string(type), QuorelCore::Json::parse(write())});
        return true;
    }
};

}  // namespace BrixelTest
