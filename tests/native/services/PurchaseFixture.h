#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/PlayerFixture.h"
#include "data/tables/money/IAPVOModel.h"
#include "native/Channel.h"
#include "native/ProductDetailsData.h"
#include "native/PurchaseIAPItem.h"
#include "native/services/IAPCtrl.h"
#include "native/services/InAppCtrl.h"
#include "net/protocol/S2C_consume_IAP_item.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_verify_token.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// A bridge that records the store operations and the plain events it is asked for, in order:
// "event:<name>", "query:<iap_list>|<subs_list>" (ids joined by ","), "history", "billingHistory",
// "buy:<id>", "launch:<id>". Its store reports itself ready unless told otherwise.
class StoreChannel : public QuorelCore::BaseChannel {
  public:
    explicit StoreChannel(std::vector<std::string>& calls) : m_calls(calls) {}
    void onEvent(std::string_view key) override { m_calls.push_back("event:" + std::string(key)); }
    void queryBillingProductDetails(const QuorelCore::Data::ProductDetailsData& details) override {
        m_calls.push_back("query:" + Join(details.iap_list) + "|" + Join(details.subs_list));
    }
    void queryBillingPurchaseHistory() override { m_calls.push_back("billingHistory"); }
    void queryPurchaseHistory() override { m_calls.push_back("history"); }
    void clickInAppBuyBtn(std::string_view skuId) override {
        m_calls.push_back("buy:" + std::string(skuId));
    }
    void launchBillingFlow(std::string_view productID) override {
        m_calls.push_back("launch:" + std::string(productID));
    }
    bool isBillingInitSuccess() override { return billingReady; }

    bool billingReady = true;

  private:
    static std::string Join(const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids) {
            text += (text.empty() ? "" : ",") + id;
        }
        return text;
    }
    std::vector<std::string>& m_calls;
};

// The two purchase controllers over a logged-in channel that records every request, the store
// bridge above, the IAP table of `Rows` and the user info's item list under the test's control.
class PurchaseFixture : public PlayerFixture {
  protected:
    static constexpr const char* Rows = R"([
        {"id":1,"productType":"Goods","productId":"brixel_coins_5000","count":5000},
        {"id":2,"productType":"Subscribe","productId":"brixel_vip_weekly","count":1},
        {"id":3,"productType":"Other","productId":"brixel_other","count":1}])";
    static constexpr int64_t Now = 1'766'800'000;

    PurchaseFixture() {
        LoadTable(Rows);
        auto channel = std::make_shared<StoreChannel>(calls);
        store = channel.get();
        QuorelCore::Channel::Init(channel);
        ServerTime(Now);
        iap.Init();
        inApp.Init();
        QuorelCore::CtrlDispatcher::Instance()->AddListener(ProjectApp::CtrlMsg::IAP_PurchaseGoods,
                                                            Hear(goods));
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            ProjectApp::CtrlMsg::IAP_PurchaseSubscribe, Hear(subscriptions));
    }
    ~PurchaseFixture() override {
        inApp.Dispose();
        iap.Dispose();
        QuorelCore::Channel::Dispose();
    }

    static void LoadTable(const char* rows) {
        ProjectApp::Data::IAPVOModel::Instance()->OnConfigParser(
            QuorelCore::SerializeUtil::Parse(rows));
    }
    static void ServerTime(int64_t seconds) {
        QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(seconds);
    }
    static QuorelCore::Data::IAPItem Item(const std::string& id, int32_t count,
                                          int64_t startTime = 0, int64_t expireTime = 0) {
        QuorelCore::Data::IAPItem item;
        item.platform = "google";
        item.id = id;
        item.name = id;
        item.count = count;
        item.start_time = startTime;
        item.expire_time = expireTime;
        return item;
    }
    // The user info now lists these items (a fresh list, as each update brings).
    void HoldItems(const std::vector<QuorelCore::Data::IAPItem>& items) {
        infoModel->basic().IAP_items =
            std::make_shared<std::vector<QuorelCore::Data::IAPItem>>(items);
    }
    // The user info is updated with these items, as an S2C_info merge announces it.
    void UpdateInfo(const std::vector<QuorelCore::Data::IAPItem>& items) {
        HoldItems(items);
        auto info = std::make_shared<ProjectApp::Protocol::S2C_info>();
        info->data = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        info->data->basic = infoModel->infoData->basic;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Info_Updated);
        Deliver(info);
    }
    template <class R>
    void Deliver(std::shared_ptr<R> record) {
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(std::move(record));
        RunFrames(1);
    }
    void ConsumeReply(const std::string& productId, int32_t count, int32_t status) {
        auto reply = std::make_shared<ProjectApp::Protocol::S2C_consume_IAP_item>();
        reply->data = std::make_shared<ProjectApp::Protocol::S2C_consume_IAP_item_data>();
        reply->data->productId = productId;
        reply->data->count = count;
        reply->data->status = status;
        Deliver(reply);
    }
    void VerifyReply(int32_t status, const std::optional<QuorelCore::Data::IAPItem>& item,
                     const std::string& err = "") {
        auto reply = std::make_shared<ProjectApp::Protocol::S2C_verify_token>();
        reply->err = err;
        reply->data = std::make_shared<ProjectApp::Protocol::S2C_verify_token_data>();
        reply->data->status = status;
        if (item) {
            reply->data->IAP_item = std::make_shared<QuorelCore::Data::IAPItem>(*item);
        }
        Deliver(reply);
    }
    // A store report as the callback relay posts it.
    void Report(const QuorelCore::Data::PurchaseData& purchase) {
        QuorelCore::ChannelDispatcher::Instance()->Dispatch(
            ProjectApp::ChannelMsg::OnBillingSubscribePurchased,
            QuorelCore::Payload(std::make_shared<QuorelCore::Data::PurchaseData>(purchase)));
        RunFrames(1);
    }
    static void Send(uint32_t ctrlMsg) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ctrlMsg);
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& call : calls) {
            if (call.rfind("event:", 0) == 0) {
                events.push_back(call.substr(6));
            }
        }
        return events;
    }
    std::size_t CountOf(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    ProjectApp::IAPCtrl iap;
    ProjectApp::InAppCtrl inApp;
    StoreChannel* store = nullptr;
    std::vector<std::string> calls;
    std::vector<QuorelCore::Data::PurchaseIAPItem> goods;
    std::vector<QuorelCore::Data::PurchaseIAPItem> subscriptions;

  private:
    static QuorelCore::CtrlDispatcher::ListenerType Hear(
        std::vector<QuorelCore::Data::PurchaseIAPItem>& into) {
        return QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
            [&into](const QuorelCore::Payload& payload) {
                into.push_back(std::any_cast<QuorelCore::Data::PurchaseIAPItem>(payload));
            });
    }
};

}  // namespace BrixelTest
