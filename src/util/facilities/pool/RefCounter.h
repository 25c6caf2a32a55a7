#pragma once

#include <cstdint>

#include "util/facilities/pool/IRefCounter.h"

namespace QuorelCore {

// Counts retains and releases; OnNullRef runs when the last holder lets go
// (the count goes from 1 to 0). Releasing below 0 makes the count negative
// and runs nothing, so an unbalanced release shows in the count rather than
// running the hook twice.
class RefCounter : public IRefCounter {
  public:
    int32_t RefCount() const override { return refCount_; }
    void Retain() override { ++refCount_; }
    void Release() override {
        if (--refCount_ == 0) {
            OnNullRef();
        }
    }

  protected:
    virtual void OnNullRef() {}

  private:
    int32_t refCount_ = 0;
};

}  // namespace QuorelCore
