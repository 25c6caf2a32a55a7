#pragma once

namespace QuorelCore {

// A wrapper that an object pool hands out and takes back.
class IReusable {
  public:
    virtual ~IReusable() = default;
    virtual void New() = 0;
    virtual void Dispose() = 0;
    virtual void Get() = 0;
    virtual void Release() = 0;
};

}  // namespace QuorelCore
