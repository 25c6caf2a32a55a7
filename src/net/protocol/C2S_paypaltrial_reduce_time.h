#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_paypaltrial_reduce_time_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Shortens the trial's wait after a video.
struct C2S_paypaltrial_reduce_time : QuorelCore::C2SJsonProto<C2S_paypaltrial_reduce_time_data> {
    C2S_paypaltrial_reduce_time() : C2SJsonProto("C2S_paypaltrial_reduce_time") {}
};

}  // namespace ProjectApp::Protocol
