#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "data/tables/money/IAPVOModel.h"
#include "native/ProductDetailsData.h"
#include "native/PurchaseData.h"
#include "net/protocol/IAPItem.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}

namespace ProjectApp {

class InfoModel;

// Keeps the store and the game server in step: queries the store for the products of the IAP
// table at game start (and again after a relogin when the store was not ready), verifies the
// subscriptions the store reports with the server (again on the heartbeat once the server's item
// has expired), ships and consumes the owned goods ("iap_" items), and answers the subscription
// questions from the server's item list. Main thread only.
class IAPCtrl : public QuorelCore::BaseCtrl {
  public:
    using Items = std::shared_ptr<std::vector<QuorelCore::Data::IAPItem>>;
    // A store subscription of this run and the server's item for it, none until confirmed.
    using ExistSubscription =
        std::pair<QuorelCore::Data::PurchaseData, std::optional<QuorelCore::Data::IAPItem>>;

    static IAPCtrl* Instance() { return instance; }

    bool isInitFirst = false;
    std::optional<Data::IAPVO> firstIAPVO;
    std::optional<QuorelCore::Data::ProductDetailsData> productDetailsData;
    // Row ids of the goods and of the subscriptions, in table order; none before the first query.
    std::optional<std::vector<int32_t>> goodsVOIds;
    std::optional<std::vector<int32_t>> subVOIds;
    // The goods already shipped, as stored under "IAPCtrl_shippedGoodList".
    std::optional<std::vector<QuorelCore::Data::IAPItem>> shippedGoodList;
    // At most one entry per product id, in the order they were remembered.
    std::vector<ExistSubscription> existSubscriptionDict;

    // The server lists the product and it has not expired at the last server time received.
    bool IsSubscribe(std::string_view productId) const;
    // The same for a "Subscribe" row of the table; false for any other row.
    bool IsSubscribe(int32_t voId) const;
    // Whole days from the item's start to the last server time received (or to its expiry once
    // passed); 0 without an item.
    int32_t GetCurrSubscribeDays(std::string_view productId) const;
    std::optional<QuorelCore::Data::IAPItem> GetIAPItem(std::string_view productId) const;
    // The server's item list of the latest user info; null without one.
    Items GetIAPItems() const;
    std::vector<int32_t> GetGoodsVOIds() const {
        return goodsVOIds.value_or(std::vector<int32_t>{});
    }
    std::vector<int32_t> GetSubVOIds() const { return subVOIds.value_or(std::vector<int32_t>{}); }
    static const Data::IAPVO* GetIAPVO(int32_t voId);

    static bool IsBillingInitSuccess();
    static std::string GetBillingProductPrice(std::string_view productId);
    static std::string GetBillingProductOriginalPrice(std::string_view productId);
    static void LaunchBillingGoodsFlow(std::string_view productId);
    static void LaunchBillingSubscribeFlow(std::string_view productId);

    void InitQueryBilling();
    void QueryBilling();
    void ReInitQueryBilling();
    // Ships every owned "iap_" good with a count not shipped before and asks the server to
    // consume each that no request waits for. A null list counts as empty.
    void ConsumeIAPGoodsItem(const Items& items);
    void SendC2S_verify_token(const QuorelCore::Data::PurchaseData* purchaseData);
    void AddExistSubscription(const QuorelCore::Data::PurchaseData& purchaseData,
                              std::optional<QuorelCore::Data::IAPItem> item);

    void OnInitQueryBilling(const QuorelCore::Payload& payload);
    void OnReInitQueryBilling(const QuorelCore::Payload& payload);
    void OnBillingSubscribePurchased(const QuorelCore::Payload& payload);
    void OnInfo_Updated(const QuorelCore::Payload& payload);
    void OnHeartBeat_UpdateServerCurrTime(const QuorelCore::Payload& payload);
    void OnS2C_verify_token(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

  private:
    void BuildProductLists();
    void ReadShippedGoodList();
    // Keeps only the shipped goods the server still lists (reading the stored ones first).
    void KeepShippedStillListed(const std::vector<QuorelCore::Data::IAPItem>& items);
    // Ships the item unless one with the same values was shipped.
    void ShippedGood(const QuorelCore::Data::IAPItem& item);
    void WriteShippedGoodList() const;
    void HandleBillingSubscribePurchased(const QuorelCore::Data::PurchaseData* purchaseData);
    bool IsKnownUnexpired(const QuorelCore::Data::PurchaseData& purchaseData) const;
    std::vector<ExistSubscription>::iterator FindExist(std::string_view productId);

    InfoModel* infoModel = nullptr;
    static inline IAPCtrl* instance = nullptr;
};

}  // namespace ProjectApp
