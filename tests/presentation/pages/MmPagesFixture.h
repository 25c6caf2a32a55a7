/*
 * Gives page tests an engine plus a recorder for messages on two buses, and undoes the shared
 * state they touch. A derived fixture calls RecordUI or RecordCtrl for the ids it cares about, and
 * every later dispatch of those ids adds a line to sent. The constructor copies the static page
 * seams, so tests can replace them freely; the destructor removes the listeners, puts the seams
 * back and resets the static page state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/Listener.h"
#include "core/bus/UICtrlDispatcher.h"
#include "presentation/screens/pages/BasePage.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "presentation/screens/pages/MmPageSeams.h"

namespace BrixelTest {

// An engine for the money canvas's pages, recording the ids they send on the UI controller bus
// and the controller bus; the page seams and the shared page state are put back afterwards.
class MmPagesFixture : public EngineSingletonFixture {
  protected:
    // The copy is taken before a derived constructor or SetUp can replace a seam, so it holds the
    // values from before the test.
    MmPagesFixture() : savedSeams(Seams()) {}
    ~MmPagesFixture() override {
        // The listeners capture this fixture, so they must leave the buses before it dies. This
        // happens in the destructor body, ahead of the base fixture's own destruction.
        for (const auto& [bus, id, listener] : m_listeners) {
            if (bus == 0) {
                QuorelCore::UICtrlDispatcher::Instance()->RemoveListener(id, listener);
            } else {
                QuorelCore::CtrlDispatcher::Instance()->RemoveListener(id, listener);
            }
        }
        RestoreSeams(savedSeams);
        // The stack is static, so a page still open at the end of a test would otherwise leave its
        // wish for the next one.
        QuorelCore::BasePage::bottomBannerAdShowStatuses.clear();
        QuorelCore::MmCanvas::isStart = false;
    }

    // Records "ui:<id>" for each dispatch of the id on the UI controller bus.
    void RecordUI(uint32_t id) { Record(0, id, "ui:"); }
    // Records "ctrl:<id>" for each dispatch of the id on the controller bus.
    void RecordCtrl(uint32_t id) { Record(1, id, "ctrl:"); }

    // Both buses write here in order of dispatch, so one comparison also checks the order between
    // them.
    std::vector<std::string> sent;

  private:
    // Taking each type from the seam itself keeps the copy in step when a seam's signature
    // changes. A new seam has to be added here, in Seams and in RestoreSeams.
    struct SeamSet {
        decltype(QuorelCore::MmPageSeams::initMmRootUI) initMmRootUI;
        decltype(QuorelCore::MmPageSeams::setStageEventSystem) setStageEventSystem;
        decltype(QuorelCore::MmPageSeams::cachedCredit) cachedCredit;
        decltype(QuorelCore::MmPageSeams::inviteCode) inviteCode;
        decltype(QuorelCore::MmPageSeams::requestCashReward) requestCashReward;
        decltype(QuorelCore::MmPageSeams::channelVersion) channelVersion;
        decltype(QuorelCore::MmPageSeams::toggleDebugLog) toggleDebugLog;
    };
    static SeamSet Seams() {
        using S = QuorelCore::MmPageSeams;
        // The values are matched to the members by position, so this order must follow the
        // declarations in SeamSet. Two seams of the same type could be swapped without a compile
        // error.
        return {S::initMmRootUI,      S::setStageEventSystem, S::cachedCredit,  S::inviteCode,
                S::requestCashReward, S::channelVersion,      S::toggleDebugLog};
    }
    static void RestoreSeams(const SeamSet& set) {
        using S = QuorelCore::MmPageSeams;
        S::initMmRootUI = set.initMmRootUI;
        S::setStageEventSystem = set.setStageEventSystem;
        S::cachedCredit = set.cachedCredit;
        S::inviteCode = set.inviteCode;
        S::requestCashReward = set.requestCashReward;
        S::channelVersion = set.channelVersion;
        S::toggleDebugLog = set.toggleDebugLog;
    }
    // Bus 0 is the UI controller bus and any other value the controller bus; the destructor uses
    // the same rule to find the bus again.
    void Record(int bus, uint32_t id, const std::string& prefix) {
        // The prefix and id are captured by value because the listener is called long after this
        // function has returned.
        auto listener = QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [this, prefix, id](const QuorelCore::Payload&) {
                sent.push_back(prefix + std::to_string(id));
            });
        if (bus == 0) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(id, listener);
        } else {
            QuorelCore::CtrlDispatcher::Instance()->AddListener(id, listener);
        }
        // The listener is kept with its bus and id because removal needs all three.
        m_listeners.emplace_back(bus, id, listener);
    }

    SeamSet savedSeams;
    std::vector<std::tuple<int, uint32_t, QuorelCore::Listener<QuorelCore::Payload>>> m_listeners;
};

}  // namespace BrixelTest
