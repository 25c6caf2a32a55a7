#pragma once

namespace QuorelCore {

// An element of a DelayList: marked for removal at the list's next apply.
class IDelayItem {
  public:
    virtual ~IDelayItem() = default;
    virtual bool IsDestroyed() const = 0;
    virtual void SetIsDestroyed(bool destroyed) = 0;
};

}  // namespace QuorelCore
