#include "core/application/AppHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/UpdateUIData.h"

using ProjectApp::UICtrlMsg;
using ProjectApp::UpdateUIData;
using ProjectApp::Protocol::Update;
using QuorelCore::AppHelper;
using QuorelCore::Payload;
using QuorelCore::UICtrlDispatcher;

namespace {

class AppHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (uint32_t id : {UICtrlMsg::UpdateUI_ShowNeed, UICtrlMsg::UpdateUI_ShowMust}) {
            UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<Payload>::FromFunction([this, id](const Payload& p) {
                    seen.push_back({id, p});
                }));
        }
    }
    void TearDown() override { UICtrlDispatcher::Instance()->Clear(); }

    std::vector<std::pair<uint32_t, Payload>> seen;
};

TEST_F(AppHelperTest, NeedUpdateSendsTheRecordWithItsCancelAction) {
    Update update;
    update.ver = "1.2.3";
    update.url = "https://example.invalid/app";
    int cancelled = 0;
    AppHelper::ShowNeedUpdateUI(update, [&] { ++cancelled; });
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(UICtrlMsg::UpdateUI_ShowNeed, seen[0].first);
    const auto* data = std::any_cast<UpdateUIData>(&seen[0].second);
    ASSERT_NE(nullptr, data);
    ASSERT_TRUE(data->update.has_value());
    EXPECT_FALSE(data->update->must);
    EXPECT_EQ("1.2.3", data->update->ver);
    EXPECT_EQ("https://example.invalid/app", data->update->url);
    ASSERT_TRUE(data->cancelFunc);
    data->cancelFunc();
    EXPECT_EQ(1, cancelled);
}

TEST_F(AppHelperTest, MustUpdateSendsTheRecordItself) {
    Update update;
    update.must = true;
    update.md5 = "d41d8cd98f00b204e9800998ecf8427e";
    AppHelper::ShowMustUpdateUI(update);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(UICtrlMsg::UpdateUI_ShowMust, seen[0].first);
    const auto* sent = std::any_cast<Update>(&seen[0].second);
    ASSERT_NE(nullptr, sent);
    EXPECT_TRUE(sent->must);
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", sent->md5);
}

}  // namespace
