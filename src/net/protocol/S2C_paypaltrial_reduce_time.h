/*
 * Ties a status payload to the reply envelope, naming the message and allocating its data in the
 * constructor.
 */
#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_paypaltrial_reduce_time_data {
    // 0 on success.
    int32_t status = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_paypaltrial_reduce_time_data, status),
    };
};

// The answer to a shortened PayPal-trial wait.
struct S2C_paypaltrial_reduce_time : QuorelCore::S2CJsonProto<S2C_paypaltrial_reduce_time_data> {
    S2C_paypaltrial_reduce_time() {
        type = "S2C_paypaltrial_reduce_time";
        // Makes data non-null from construction, so status can be read before anything is decoded;
        // it then reads 0, the same value as success.
        data = std::make_shared<S2C_paypaltrial_reduce_time_data>();
    }
};

}  // namespace ProjectApp::Protocol
