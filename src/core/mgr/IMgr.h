#pragma once

namespace QuorelCore {

// The four phases every manager takes part in.
class IMgr {
  public:
    virtual ~IMgr() = default;
    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;
};

}  // namespace QuorelCore
