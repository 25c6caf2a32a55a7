/*
 * Keeps one document per purchase, naming its player and the end of its period. Check only reads
 * it; Grant only builds it, and the caller has to store it.
 */
#include "devserver/StoreTokens.h"

#include "devserver/RequestFields.h"

namespace DevServer {

StoreTokens::Use StoreTokens::Check(const std::string& uid, const std::string& packageName,
                                    const std::string& orderId, int64_t now) const {
    const Json record = store_.Document(DocumentName(packageName, orderId));
    if (!record.is_object()) {
        // No record yet: the empty fault with granted false means the purchase may still be
        // granted.
        return {};
    }
    if (TextOf(record, "uid") != uid) {
        return {"the purchase was granted to another player", false};
    }
    const Json* expire = Member(record, "expire");
    // The end is exclusive: with expire 1000, a replay at 999 is answered and one at 1000 is
    // refused.
    if (expire == nullptr || !expire->is_number_integer() || expire->get<int64_t>() <= now) {
        return {"the purchase's period is over", false};
    }
    return {"", true};
}

NamedDocument StoreTokens::Grant(const std::string& uid, const std::string& packageName,
                                 const std::string& orderId, const std::string& productId,
                                 int64_t expire) {
    return {DocumentName(packageName, orderId),
            Json{{"uid", uid}, {"product", productId}, {"expire", expire}}};
}

// The length of each part keeps two different purchases from sharing a name.
std::string StoreTokens::DocumentName(const std::string& packageName, const std::string& orderId) {
    // Package "a:b" with order "c" gives "3:a:b:c" after the prefix, and "a" with "b:c" gives
    // "1:a:b:c".
    return "store_purchase:" + std::to_string(packageName.size()) + ":" + packageName + ":" +
           orderId;
}

}  // namespace DevServer
