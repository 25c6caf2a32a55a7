#pragma once

#include <string>
#include <string_view>

namespace Host {

// The proof a store purchase carries in its token: a random nonce and an HMAC-SHA256 under the
// store's key over the package, the product, the order and that nonce ("nonce.mac", both in
// lower-case hex). The simulated store signs with it and the local game server checks with it,
// each holding the same key (the server's own key file; the game holds none); nobody without
// the key can make a token that verifies, nor move one to another product, package or order.
// Safe from any thread.
class StoreSignature {
  public:
    // A fresh token for this purchase. An empty key still gives a token, one that never verifies.
    static std::string Sign(std::string_view key, std::string_view packageName,
                            std::string_view productId, std::string_view orderId);
    // True only for a token Sign made under this non-empty key for exactly these values.
    static bool Verify(std::string_view key, std::string_view token, std::string_view packageName,
                       std::string_view productId, std::string_view orderId);
};

}  // namespace Host
