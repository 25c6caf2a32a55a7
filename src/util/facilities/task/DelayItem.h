/*
 * Stores the removal mark as one flag, initially clear, so that derived items need not implement
 * it.
 */
#pragma once

#include "util/facilities/task/IDelayItem.h"

namespace QuorelCore {

class DelayItem : public IDelayItem {
  public:
    bool IsDestroyed() const override { return isDestroyed_; }
    void SetIsDestroyed(bool destroyed) override { isDestroyed_ = destroyed; }

  private:
    bool isDestroyed_ = false;
};

}  // namespace QuorelCore
