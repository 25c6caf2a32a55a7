#pragma once

#include "util/facilities/task/BaseEntityDelay.h"
#include "util/facilities/task/DelayItem.h"

namespace QuorelCore {

// A plain part of a BaseEntityDelay, kept in a DelayList. The entity is owned
// by its world, not by the part.
class BaseComponentDelay : public DelayItem {
  public:
    BaseComponentDelay(const BaseComponentDelay&) = delete;
    BaseComponentDelay& operator=(const BaseComponentDelay&) = delete;

    virtual void Dispose() {}

    BaseEntityDelay* baseEntity = nullptr;

  protected:
    BaseComponentDelay() = default;
};

}  // namespace QuorelCore
