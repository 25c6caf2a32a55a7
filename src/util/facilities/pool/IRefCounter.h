#pragma once

#include <cstdint>

namespace QuorelCore {

// Something shared by several holders that counts them.
class IRefCounter {
  public:
    virtual ~IRefCounter() = default;
    virtual int32_t RefCount() const = 0;
    virtual void Retain() = 0;
    virtual void Release() = 0;
};

}  // namespace QuorelCore
