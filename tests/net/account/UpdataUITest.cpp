/*
 * Checks the update prompt from its show message to the call it makes on the native bridge and to
 * its close. A test sends an offer as a UI message, clicks the prompt's buttons, and reads the
 * outcome from the recorded native calls, a continuation counter and the static update status. The
 * application has to be started before the prompt's controller is looked up, and a screen has to
 * be up before its buttons are clicked. The status outlives a single test, so it is lowered after
 * each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/player/CommonConst.h"
#include "net/account/AccountFixture.h"
#include "net/account/UpdataUI.h"
#include "net/account/UpdataUICtrl.h"
#include "net/account/UpdateUIData.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::CommonConst;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::Update;

// A null url and an empty one are different offers, hence the optional: std::nullopt overrides the
// default address and leaves the field null.
Update Offer(bool must, std::optional<std::string> url = "https://example.invalid/brixel.apk") {
    Update update;
    update.must = must;
    update.ver = "2.0.1";
    update.pg = "com.tilegame.brixel";
    update.log = "Faster boards.";
    update.url = std::move(url);
    return update;
}

class UpdataUITest : public BrixelTest::AccountFixture {
  protected:
    void SetUp() override {
        StartWithRecordingBridge();
        prompt = UICtrl<ProjectApp::UpdataUICtrl>("UpdataUICtrl");
        ASSERT_NE(prompt, nullptr);
    }
    void TearDown() override { CommonConst::SetUpdataStatus(false); }

    // The continuation holds a reference to the caller's counter, so the counter must live as long
    // as the prompt may still run it. A failed ASSERT_TRUE returns from this helper alone, not
    // from the calling test.
    void ShowNeed(const Update& update, int& continued) {
        UI(UICtrlMsg::UpdateUI_ShowNeed,
           ProjectApp::UpdateUIData{update, [&continued] { ++continued; }});
        ASSERT_TRUE(ScreenUp(prompt));
    }
    void ClickUpdate() { Click(prompt->ui()->btn_update); }
    void ClickClose() { Click(prompt->ui()->btn_close); }
    // Keeps the calls that begin with the ten characters "updateApp:" and cuts them off, so that
    // what remains is the bare JSON, in call order.
    std::vector<std::string> UpdateCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : nativeCalls) {
            if (call.rfind("updateApp:", 0) == 0) {
                calls.push_back(call.substr(10));
            }
        }
        return calls;
    }

    ProjectApp::UpdataUICtrl* prompt = nullptr;
};

TEST_F(UpdataUITest, TheOptionalPromptUpdatesOnEachClickAndItsCloseContinuesTheLoginOnce) {
    int continued = 0;
    const Update offer = Offer(false);
    ShowNeed(offer, continued);
    EXPECT_TRUE(CommonConst::UpdataStatus());

    ClickUpdate();
    ClickUpdate();
    const std::string json = QuorelCore::SerializeUtil::ToJson(offer);
    EXPECT_EQ(UpdateCalls(), (std::vector<std::string>{json, json}));
    EXPECT_TRUE(IsOpen(prompt));
    EXPECT_EQ(continued, 0);

    ClickClose();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsOpen(prompt));
    EXPECT_FALSE(CommonConst::UpdataStatus());

    // A close message with nothing open runs nothing.
    UI(UICtrlMsg::C_CloseUpdateUI);
    // Leaves frames for a late second continuation, which would raise the counter to 2.
    Run(0.2);
    EXPECT_EQ(continued, 1);
}

// The forced message carries the bare Update and so has no continuation to run; the close comes by
// message here, not by the button.
TEST_F(UpdataUITest, TheForcedPromptClosesWithoutContinuingAndClearsTheStatus) {
    UI(UICtrlMsg::UpdateUI_ShowMust, Offer(true));
    ASSERT_TRUE(ScreenUp(prompt));
    EXPECT_TRUE(CommonConst::UpdataStatus());
    ClickUpdate();
    EXPECT_EQ(UpdateCalls().size(), 1u);

    UI(UICtrlMsg::C_CloseUpdateUI);
    EXPECT_FALSE(IsOpen(prompt));
    EXPECT_FALSE(CommonConst::UpdataStatus());
}

TEST_F(UpdataUITest, ASecondOfferOnAnOpenPromptReplacesTheFirstAndOpensNothingNew) {
    int first = 0;
    int second = 0;
    ShowNeed(Offer(false), first);
    const QuorelCore::BaseUI* screen = prompt->HeldUI();
    const Update newer = Offer(false, "https://example.invalid/newer.apk");
    UI(UICtrlMsg::UpdateUI_ShowNeed, ProjectApp::UpdateUIData{newer, [&second] { ++second; }});
    Run(0.2);
    // The same screen pointer shows that the open screen was kept and only its offer changed.
    EXPECT_EQ(prompt->HeldUI(), screen);

    ClickUpdate();
    EXPECT_EQ(UpdateCalls(), std::vector<std::string>{QuorelCore::SerializeUtil::ToJson(newer)});
    ClickClose();
    // The replaced offer's continuation is dropped without being run.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UpdataUITest, OnlyAnEmptyOrSecureAddressIsHandedOnAnythingElseFallsBackToTheStore) {
    // A null url must come back as null, not as an empty string. A refused address is handed on as
    // an empty one with a warning, and a leading space is enough to refuse it.
    struct Case {
        std::optional<std::string> url;
        std::optional<std::string> handed;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"https://example.invalid/a.apk", "https://example.invalid/a.apk", false},
        {"", "", false},
        {std::nullopt, std::nullopt, false},
        {"http://example.invalid/a.apk", "", true},
        {"file:///sdcard/a.apk", "", true},
        {"javascript:alert(1)", "", true},
        {" https://example.invalid/a.apk", "", true},
    };
    int continued = 0;
    ShowNeed(Offer(false), continued);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.value_or("null"));
        // Both records are emptied for each case, or the count of one call and the warning check
        // would see the cases before.
        nativeCalls.clear();
        Log().Clear();
        // Writes into the record the prompt already holds, which is why an offer is shown before
        // the loop.
        prompt->uIData->update = Offer(false, c.url);
        ClickUpdate();
        const std::vector<std::string> calls = UpdateCalls();
        ASSERT_EQ(calls.size(), 1u);
        const Update handed = QuorelCore::SerializeUtil::ToObject<Update>(calls[0]);
        EXPECT_EQ(handed.url, c.handed);
        EXPECT_EQ(handed.pg, "com.tilegame.brixel");
        EXPECT_EQ(Log().HasContaining("[UpdataUI]Update url is not https"), c.warned);
    }
}

TEST_F(UpdataUITest, APromptWithoutARecordWarnsOnUpdateAndCallsNothing) {
    // A show message whose payload is not an offer at all, and a forced one without a record.
    UI(UICtrlMsg::UpdateUI_ShowNeed, std::string("not an offer"));
    ASSERT_TRUE(ScreenUp(prompt));
    EXPECT_FALSE(prompt->uIData.has_value());
    ClickUpdate();
    EXPECT_TRUE(Log().Has("[UpdataUI]Update without an update record"));
    ClickClose();
    EXPECT_FALSE(IsOpen(prompt));

    UI(UICtrlMsg::UpdateUI_ShowMust, int32_t{3});
    ASSERT_TRUE(ScreenUp(prompt));
    ClickUpdate();
    // The native calls were not cleared in between, so this covers the update clicks of both
    // prompts.
    EXPECT_TRUE(UpdateCalls().empty());
    ClickClose();
    EXPECT_FALSE(CommonConst::UpdataStatus());
}

}  // namespace
