#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_verify_token_data {
    std::optional<std::string> orderId;
    std::optional<std::string> packageName;
    std::optional<std::string> productId;
    std::optional<std::string> purchaseToken;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_verify_token_data, orderId),
        BRIXEL_JSON_FIELD(C2S_verify_token_data, packageName),
        BRIXEL_JSON_FIELD(C2S_verify_token_data, productId),
        BRIXEL_JSON_FIELD(C2S_verify_token_data, purchaseToken),
    };
};

// Asks the server to verify a subscription purchase.
struct C2S_verify_token : QuorelCore::C2SJsonProto<std::shared_ptr<C2S_verify_token_data>> {
    C2S_verify_token() : C2SJsonProto("C2S_verify_token") {}

    // Gives the request an empty payload.
    void InitData() { data = std::make_shared<C2S_verify_token_data>(); }
};

}  // namespace ProjectApp::Protocol
