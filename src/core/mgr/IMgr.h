#pragma once

namespace QuorelCore {

// The four phases every manager takes part in. GlobalMgr runs each phase over all managers, in
// the order they were registered, before any manager starts the next phase.
class IMgr {
  public:
    IMgr() = default;
    IMgr(const IMgr&) = delete;
    IMgr& operator=(const IMgr&) = delete;
    virtual ~IMgr() = default;

    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;
};

}  // namespace QuorelCore
