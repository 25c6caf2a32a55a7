#pragma once

#include <string>
#include <string_view>

namespace Host {

// The store side of the simulated host: it sells subscriptions and reports each purchase to the
// game the way the host's billing library does, as the purchase JSON of onBillingSubscribePurchased
// (orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken, autoRenewing).
// Every token it issues is signed (StoreSignature) under the script's storeSigningKey for the
// script's package. Main thread, like the rest of the script.
class BillingStore {
  public:
    // The store's purchase state of a completed purchase.
    static constexpr int Purchased = 1;

    // A new purchase of the product: a fresh order id, the time of the engine's device clock and
    // a signed token, as its purchase JSON text.
    static std::string IssueSubscription(std::string_view productId);
    // Issues a purchase and reports it to the receiver; returns the reported text.
    static std::string ReportSubscriptionPurchase(std::string_view productId);
    // The first line of the file BRIXEL_STORE_KEY_FILE names; empty when unset or unreadable.
    static std::string KeyFromEnvironment();
};

}  // namespace Host
