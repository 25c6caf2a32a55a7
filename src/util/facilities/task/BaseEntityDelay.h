#pragma once

#include <cstdint>

#include "util/facilities/task/DelayItem.h"

namespace QuorelCore {

// Data of a world that keeps its entities in a DelayList, so that an entity
// removed while the world walks the list leaves at the next apply. Its hooks
// are empty; the world that owns it calls them.
class BaseEntityDelay : public DelayItem {
  public:
    BaseEntityDelay(const BaseEntityDelay&) = delete;
    BaseEntityDelay& operator=(const BaseEntityDelay&) = delete;

    virtual void Init() {}
    virtual void Dispose() {}

    uint32_t instId = 0;
    int32_t entityType = 0;

  protected:
    BaseEntityDelay() = default;
};

}  // namespace QuorelCore
