#pragma once

#include "net/protocol/BaseJsonProto.h"

namespace QuorelCore {

// Base of every request to the game server.
struct BaseC2SJsonProto : BaseJsonProto {
    using BaseJsonProto::BaseJsonProto;
};

}  // namespace QuorelCore
