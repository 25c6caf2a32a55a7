#include "host/BillingStore.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/time/DeviceClock.h"
#include "host/AndroidHost.h"
#include "host/StoreSignature.h"

namespace Host {
namespace {

// "GPA." and four groups of digits, as the store writes its order ids.
std::string NewOrderId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for an order id");
    }
    std::string id = "GPA.";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            id += '-';
        }
        id += static_cast<char>('0' + bytes[i] % 10);
    }
    return id;
}

}  // namespace

std::string BillingStore::IssueSubscription(std::string_view productId) {
    const HostScript& script = AndroidHost::Script();
    const std::string orderId = NewOrderId();
    nlohmann::ordered_json purchase;
    purchase["orderId"] = orderId;
    purchase["packageName"] = script.packageName;
    purchase["productId"] = productId;
    purchase["purchaseTime"] = Engine::DeviceClock::UnixMicroseconds() / 1000;
    purchase["purchaseState"] = Purchased;
    purchase["purchaseToken"] =
        StoreSignature::Sign(script.storeSigningKey, script.packageName, productId, orderId);
    purchase["autoRenewing"] = true;
    return purchase.dump();
}

std::string BillingStore::ReportSubscriptionPurchase(std::string_view productId) {
    std::string report = IssueSubscription(productId);
    AndroidHost::SendCallback("onBillingSubscribePurchased", report);
    return report;
}

std::string BillingStore::KeyFromEnvironment() {
    const char* file = std::getenv("BRIXEL_STORE_KEY_FILE");
    std::string key;
    if (file != nullptr && *file != '\0') {
        std::ifstream in(file);
        std::getline(in, key);
    }
    return key;
}

}  // namespace Host
