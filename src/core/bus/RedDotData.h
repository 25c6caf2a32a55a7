#pragma once

#include <cstdint>

namespace QuorelCore {

// One badge: the mark on a button that says something new waits behind it, keyed by its id.
class RedDotData {
  public:
    RedDotData(uint32_t msgId, bool isRed) : msgId(msgId), isRed(isRed) {}

    uint32_t msgId;
    bool isRed;
};

}  // namespace QuorelCore
