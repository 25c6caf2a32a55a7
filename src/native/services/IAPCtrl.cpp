/*
 * Connects the store's billing with the server's record of what the player owns. The start of the
 * game builds the product lists from the IAPVO table and queries the store. Goods follow the
 * server's item list: each owned entry is announced once, remembered in the stored shipped list,
 * and passed to IAPConsumeRequests. A subscription bought in the store is verified by the server
 * unless it is already known as running, and existSubscriptionDict keeps its purchase data so that
 * the heartbeat can verify it again after it expires. Expiry is judged by server time, not by the
 * device clock.
 */
#include "native/services/IAPCtrl.h"

#include <algorithm>
#include <exception>

#include "core/app/AppConst.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/PurchaseIAPItem.h"
#include "native/services/IAPConsumeRequests.h"
#include "native/services/RecordPayload.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_verify_token.h"
#include "net/protocol/S2C_consume_IAP_item.h"
#include "net/protocol/S2C_verify_token.h"
#include "net/session/InfoModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::CtrlDispatcher;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;
using QuorelCore::Data::IAPItem;
using QuorelCore::Data::PurchaseData;
using QuorelCore::Data::PurchaseIAPItem;

namespace {

constexpr int64_t SecondsPerDay = 86400;

int64_t LastServerTime() {
    return QuorelCore::DateTimeMgr::Instance()->GetServerTickTimestamp();
}

// All six fields must match, so the same product with a new start_time is another item and is
// shipped again.
bool SameItem(const IAPItem& a, const IAPItem& b) {
    return a.platform == b.platform && a.id == b.id && a.name == b.name && a.count == b.count &&
           a.start_time == b.start_time && a.expire_time == b.expire_time;
}

// rfind with position 0 tests only the beginning of the text: "iap_gold" with a count of 1 passes,
// while "my_iap_gold", or a count of 0, does not.
bool IsOwnedGood(const IAPItem& item) {
    return item.id.rfind("iap_", 0) == 0 && item.count > 0;
}

void SendEvent(std::string_view name) {
    ChannelMgr::Instance()->SendStatisticEvent(name);
}

}  // namespace

void IAPCtrl::OnInit() {
    instance = this;
    infoModel = dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
}

void IAPCtrl::OnDispose() {
    // Cleared only while it still points here, so that disposing an older controller does not take
    // the pointer from a newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

void IAPCtrl::AddListener() {
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    listeners.Add<&IAPCtrl::OnInitQueryBilling>(ctrl, CtrlMsg::Game_StartBefore, this);
    listeners.Add<&IAPCtrl::OnReInitQueryBilling>(ctrl, CtrlMsg::Login_ReloginSucceed, this);
    listeners.Add<&IAPCtrl::OnBillingSubscribePurchased>(
        QuorelCore::ChannelDispatcher::Instance(), ChannelMsg::OnBillingSubscribePurchased, this);
    listeners.Add<&IAPCtrl::OnInfo_Updated>(ctrl, CtrlMsg::Info_Updated, this);
    listeners.Add<&IAPCtrl::OnHeartBeat_UpdateServerCurrTime>(
        ctrl, CtrlMsg::HeartBeat_UpdateServerCurrTime, this);
}

void IAPCtrl::AddServerListener() {
    // OnS2C_consume_IAP_item depends on the shared record of requests, so the attachment is made
    // along with the listeners. Each call needs its RemoveServerListener to keep the shared count
    // right.
    IAPConsumeRequests::Instance()->Attach();
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&IAPCtrl::OnS2C_verify_token>(net, "S2C_verify_token", this);
    listeners.Add<&IAPCtrl::OnS2C_consume_IAP_item>(net, "S2C_consume_IAP_item", this);
}

void IAPCtrl::RemoveServerListener() {
    IAPConsumeRequests::Instance()->Detach();
}

// ---- Queries ----

IAPCtrl::Items IAPCtrl::GetIAPItems() const {
    // Null means that the list is not known yet, which differs from an empty list:
    // ConsumeIAPGoodsItem ignores null, but an empty list makes it drop every shipped entry.
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return nullptr;
    }
    return infoModel->infoData->basic->IAP_items;
}

// Gives a copy of the first entry with this id, so the result stays valid when the server's list
// is replaced.
std::optional<IAPItem> IAPCtrl::GetIAPItem(std::string_view productId) const {
    const Items items = GetIAPItems();
    if (!items) {
        return std::nullopt;
    }
    const auto found = std::find_if(items->begin(), items->end(),
                                    [&](const IAPItem& item) { return item.id == productId; });
    return found != items->end() ? std::optional<IAPItem>(*found) : std::nullopt;
}

bool IAPCtrl::IsSubscribe(std::string_view productId) const {
    const std::optional<IAPItem> item = GetIAPItem(productId);
    // The second of expiry still counts: with an expire_time of 1000 the player is subscribed at
    // 1000 and no longer at 1001.
    return item && item->expire_time >= LastServerTime();
}

bool IAPCtrl::IsSubscribe(int32_t voId) const {
    const Data::IAPVO* row = GetIAPVO(voId);
    // The row must be of the subscription type; a goods row gives false even if the server lists
    // an item with its id.
    return row != nullptr && row->productType == Data::IAPVO::Subscribe &&
           IsSubscribe(std::string_view(row->productId));
}

// Counts full days from the start up to now, or up to the expiry once that has passed. With
// start_time 0 and expire_time 2592000 (30 days), a server time of 867600 gives 10 and one of
// 3000000 gives 30. The first day gives 0, the same as an unknown product.
int32_t IAPCtrl::GetCurrSubscribeDays(std::string_view productId) const {
    const std::optional<IAPItem> item = GetIAPItem(productId);
    if (!item) {
        return 0;
    }
    const int64_t now = LastServerTime();
    const int64_t end = item->expire_time < now ? item->expire_time : now;
    return static_cast<int32_t>((end - item->start_time) / SecondsPerDay);
}

const Data::IAPVO* IAPCtrl::GetIAPVO(int32_t voId) {
    return Data::IAPVOModel::Instance()->GetVO(voId);
}

bool IAPCtrl::IsBillingInitSuccess() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr && channel->isBillingInitSuccess();
}

// Without a current channel the price is an empty text.
std::string IAPCtrl::GetBillingProductPrice(std::string_view productId) {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr ? channel->getBillingProductPrice(productId) : std::string();
}

std::string IAPCtrl::GetBillingProductOriginalPrice(std::string_view productId) {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr ? channel->getBillingProductOriginalPrice(productId) : std::string();
}

void IAPCtrl::LaunchBillingGoodsFlow(std::string_view productId) {
    SendEvent("IAPGoods_click");
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->launchBillingFlow(productId);
    }
    // Sent even when there is no channel to open the store. The id is copied into a std::string
    // because the payload must own its text; a view could outlive the caller's buffer.
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::IAP_ClickPurchaseGoods,
                                         QuorelCore::Payload(std::string(productId)));
}

void IAPCtrl::LaunchBillingSubscribeFlow(std::string_view productId) {
    SendEvent("IAPSubscribe_click");
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->launchBillingFlow(productId);
    }
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::IAP_ClickPurchaseSubscribe,
                                         QuorelCore::Payload(std::string(productId)));
}

// ---- Store query ----

void IAPCtrl::OnInitQueryBilling(const QuorelCore::Payload& /*payload*/) {
    InitQueryBilling();
}

// Both id lists are created anew, which also empties them when this runs again. With an empty
// table isInitFirst stays false, so the next relogin comes back here instead of going to
// ReInitQueryBilling.
void IAPCtrl::InitQueryBilling() {
    goodsVOIds.emplace();
    subVOIds.emplace();
    if (Data::IAPVOModel::Instance()->GetVOList().empty()) {
        return;
    }
    BuildProductLists();
    // Loaded before QueryBilling, which handles the goods already owned and must know which of
    // them were announced in an earlier run.
    if (PrefsUtil::HasKey(PrefsKeys::IAPCtrl_shippedGoodList)) {
        ReadShippedGoodList();
    }
    if (!goodsVOIds->empty() || !subVOIds->empty()) {
        QueryBilling();
        isInitFirst = true;
    }
}

// Expects goodsVOIds and subVOIds to be set and the table to hold at least one row, as
// InitQueryBilling ensures. Rows of any other product type are passed over.
void IAPCtrl::BuildProductLists() {
    productDetailsData.emplace();
    const std::vector<Data::IAPVO>& rows = Data::IAPVOModel::Instance()->GetVOList();
    for (const Data::IAPVO& row : rows) {
        if (row.productType == Data::IAPVO::Goods) {
            goodsVOIds->push_back(row.id);
            productDetailsData->iap_list.push_back(row.productId);
        } else if (row.productType == Data::IAPVO::Subscribe) {
            subVOIds->push_back(row.id);
            productDetailsData->subs_list.push_back(row.productId);
        }
    }
    // front() is undefined on an empty list; the early return in InitQueryBilling rules that out.
    firstIAPVO = rows.front();
}

void IAPCtrl::QueryBilling() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->queryBillingProductDetails(
            productDetailsData.value_or(QuorelCore::Data::ProductDetailsData{}));
        channel->queryBillingPurchaseHistory();
    }
    // Outside the channel test, because the goods come from the server's list and can be handled
    // without a store.
    ConsumeIAPGoodsItem(GetIAPItems());
}

void IAPCtrl::OnReInitQueryBilling(const QuorelCore::Payload& /*payload*/) {
    if (isInitFirst) {
        ReInitQueryBilling();
    } else {
        InitQueryBilling();
    }
}

void IAPCtrl::ReInitQueryBilling() {
    // Repeats the query only if an earlier init built its data and billing is not up. A missing
    // channel counts as not up, in which case QueryBilling handles just the owned goods.
    if ((productDetailsData || firstIAPVO) && !IsBillingInitSuccess()) {
        QueryBilling();
    }
}

// ---- Goods ----

void IAPCtrl::OnInfo_Updated(const QuorelCore::Payload& /*payload*/) {
    ConsumeIAPGoodsItem(GetIAPItems());
}

// May run on every info update, since repeats are filtered twice. The first time an item is listed
// it is stored, announced and requested; if it is listed again before the answer, ShippedGood
// finds it stored and Send finds it waiting. Once the server stops listing it, its stored entry is
// dropped.
void IAPCtrl::ConsumeIAPGoodsItem(const Items& items) {
    if (!items) {
        return;
    }
    KeepShippedStillListed(*items);
    IAPConsumeRequests* requests = IAPConsumeRequests::Instance();
    for (const IAPItem& item : *items) {
        if (IsOwnedGood(item)) {
            // Announced and stored before the request goes out. In the other order the server
            // could remove the item while the app stops in between, and the purchase would never
            // be announced.
            ShippedGood(item);
            requests->Send(item.id, item.count);
        }
    }
}

// An unreadable stored list cannot say what was shipped; it is replaced by an empty one at once,
// so that the stored entry reads again.
void IAPCtrl::ReadShippedGoodList() {
    try {
        shippedGoodList =
            PrefsUtil::ReadObject<std::vector<IAPItem>>(PrefsKeys::IAPCtrl_shippedGoodList);
    } catch (const std::exception& e) {
        LogUtil::LogWarning(
            "[IAPCtrl]The stored shipped goods do not read as a list of items; discarded: " +
            LogUtil::ExceptionText(e));
        shippedGoodList.emplace();
        WriteShippedGoodList();
    }
}

void IAPCtrl::KeepShippedStillListed(const std::vector<IAPItem>& items) {
    // Loaded on first need, as an info update can arrive before InitQueryBilling has run. If there
    // is still no list after reading, there is nothing to drop.
    if (!shippedGoodList) {
        ReadShippedGoodList();
    }
    if (!shippedGoodList) {
        return;
    }
    const auto gone = std::remove_if(
        shippedGoodList->begin(), shippedGoodList->end(), [&](const IAPItem& shipped) {
            return std::none_of(items.begin(), items.end(),
                                [&](const IAPItem& item) { return SameItem(item, shipped); });
        });
    // Written only when an entry was removed, so an unchanged list costs no write on each info
    // update.
    if (gone != shippedGoodList->end()) {
        shippedGoodList->erase(gone, shippedGoodList->end());
        WriteShippedGoodList();
    }
}

void IAPCtrl::ShippedGood(const IAPItem& item) {
    if (!shippedGoodList) {
        shippedGoodList.emplace();
    }
    const bool shipped = std::any_of(shippedGoodList->begin(), shippedGoodList->end(),
                                     [&](const IAPItem& stored) { return SameItem(stored, item); });
    if (shipped) {
        return;
    }
    // Stored before the message goes out: a listener that causes another pass over the items then
    // finds this one already shipped and does not announce it twice.
    shippedGoodList->push_back(item);
    WriteShippedGoodList();
    PurchaseIAPItem result;
    result.status = true;
    result.IAPItem = item;
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::IAP_PurchaseGoods, QuorelCore::Payload(result));
}

// A list that was never set is written as an empty one, so the stored entry is always a list.
void IAPCtrl::WriteShippedGoodList() const {
    PrefsUtil::WriteObject(PrefsKeys::IAPCtrl_shippedGoodList,
                           shippedGoodList.value_or(std::vector<IAPItem>{}));
}

void IAPCtrl::OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_consume_IAP_item*>(&message);
    if (reply == nullptr || !IAPConsumeRequests::Instance()->AnswersWaiting(message)) {
        LogUtil::LogWarning("[IAPCtrl]S2C_consume_IAP_item answers no request sent; ignored: " +
                            message.json);
        return;
    }
    // reply->data can be read without a test, because AnswersWaiting is true only for a reply that
    // has data and a product id.
    SendEvent(reply->data->status == 0 ? "IAPGoods_succeed" : " IAPGoods_err");
}

// ---- Subscriptions ----

void IAPCtrl::OnBillingSubscribePurchased(const QuorelCore::Payload& payload) {
    HandleBillingSubscribePurchased(RecordPayload<PurchaseData>(payload));
}

// A purchase the server already lists as running is only remembered, together with its item. With
// an expire_time of 2000 and a server time of 1500 no request is sent now, and the heartbeat
// verifies it after 2000. An unknown or expired one goes to the server at once.
void IAPCtrl::HandleBillingSubscribePurchased(const PurchaseData* purchaseData) {
    if (purchaseData == nullptr) {
        LogUtil::Log("[IAPCtrl]OnBillingSubscribePurchased: purchaseData is null");
        return;
    }
    if (IsKnownUnexpired(*purchaseData)) {
        AddExistSubscription(*purchaseData, GetIAPItem(purchaseData->productId));
        return;
    }
    SendC2S_verify_token(purchaseData);
}

bool IAPCtrl::IsKnownUnexpired(const PurchaseData& purchaseData) const {
    const std::optional<IAPItem> item = GetIAPItem(purchaseData.productId);
    return item && item->expire_time >= LastServerTime();
}

void IAPCtrl::SendC2S_verify_token(const PurchaseData* purchaseData) {
    if (purchaseData == nullptr) {
        if (QuorelCore::AppConst::IsDebugVersion) {
            LogUtil::Log("SendC2S_verify_token purchaseData is null");
        }
        return;
    }
    // The token and the order id stay out of the log: the token is proof of the purchase.
    if (QuorelCore::AppConst::IsDebugVersion) {
        LogUtil::LogFormat(
            "[IAPCtrl]SendC2S_verify_token purchaseTime:{0} purchaseState:{1} autoRenewing:{2}",
            purchaseData->purchaseTime, purchaseData->purchaseState, purchaseData->autoRenewing);
    }
    // Stored without an item while the answer is awaited. The heartbeat passes over entries
    // without an item, so it does not send the same purchase again each time it runs.
    AddExistSubscription(*purchaseData, std::nullopt);
    Protocol::C2S_verify_token request;
    request.InitData();
    request.data->packageName = purchaseData->packageName;
    request.data->orderId = purchaseData->orderId;
    request.data->productId = purchaseData->productId;
    request.data->purchaseToken = purchaseData->purchaseToken;
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

// A linear search by product id over a list of pairs. It would give the last match, though
// AddExistSubscription keeps a single entry per product.
std::vector<IAPCtrl::ExistSubscription>::iterator IAPCtrl::FindExist(std::string_view productId) {
    auto found = existSubscriptionDict.end();
    for (auto it = existSubscriptionDict.begin(); it != existSubscriptionDict.end(); ++it) {
        if (it->first.productId == productId) {
            found = it;
        }
    }
    return found;
}

// Replaces any entry of the same product, so newer purchase data wins and moves to the end. This
// changes the vector, so iterators and references into it must not be used afterwards.
void IAPCtrl::AddExistSubscription(const PurchaseData& purchaseData, std::optional<IAPItem> item) {
    const auto found = FindExist(purchaseData.productId);
    if (found != existSubscriptionDict.end()) {
        existSubscriptionDict.erase(found);
    }
    existSubscriptionDict.emplace_back(purchaseData, std::move(item));
}

void IAPCtrl::OnS2C_verify_token(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_verify_token*>(&message);
    if (reply == nullptr || !message.err.empty()) {
        return;
    }
    if (!reply->data || !reply->data->IAP_item) {
        LogUtil::LogWarning("[IAPCtrl]S2C_verify_token without IAP_item; ignored");
        return;
    }
    const IAPItem& item = *reply->data->IAP_item;
    PurchaseIAPItem result;
    result.IAPItem = item;
    // The reply names only the item, so its id is what leads back to the purchase kept by
    // SendC2S_verify_token. There may be no such entry; the result is announced all the same.
    const auto found = FindExist(item.id);
    if (QuorelCore::AppConst::IsDebugVersion) {
        LogUtil::LogFormat(
            "[IAPCtrl]OnS2C_verify_token status:{0} id:{1} count:{2} start_time:{3} "
            "expire_time:{4}",
            reply->data->status, item.id, item.count, item.start_time, item.expire_time);
    }
    // Status 0 is success. Any other status drops the purchase, which ends its checks by the
    // heartbeat.
    if (reply->data->status != 0) {
        result.status = false;
        SendEvent(" IAPSubscribe_err");
        if (found != existSubscriptionDict.end()) {
            existSubscriptionDict.erase(found);
        }
    } else {
        result.status = true;
        SendEvent("IAPSubscribe_succeed");
        if (found != existSubscriptionDict.end()) {
            // Fills in the new expire_time, from which the heartbeat tells when to verify again.
            found->second = item;
        }
    }
    // Sent last, so that listeners find existSubscriptionDict already up to date.
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::IAP_PurchaseSubscribe,
                                         QuorelCore::Payload(result));
}

void IAPCtrl::OnHeartBeat_UpdateServerCurrTime(const QuorelCore::Payload& /*payload*/) {
    if (!isInitFirst || existSubscriptionDict.empty()) {
        return;
    }
    const int64_t now = LastServerTime();
    // The purchases are copied out first because SendC2S_verify_token erases and appends entries
    // in existSubscriptionDict, which would break the loop over it and leave the passed pointer
    // dangling.
    std::vector<PurchaseData> expired;
    for (const auto& [purchase, item] : existSubscriptionDict) {
        // Strictly less, the counterpart of IsKnownUnexpired: with an expire_time of 1000 nothing
        // is sent at 1000, and the purchase is verified from 1001 on.
        if (item && item->expire_time < now) {
            expired.push_back(purchase);
        }
    }
    for (const PurchaseData& purchase : expired) {
        SendC2S_verify_token(&purchase);
    }
}

}  // namespace ProjectApp
