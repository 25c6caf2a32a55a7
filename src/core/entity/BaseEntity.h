#pragma once

#include <cstdint>

namespace QuorelCore {

// Data of a world (the board, a block). Its hooks are empty here; the world
// that owns it calls them.
class BaseEntity {
  public:
    virtual ~BaseEntity() = default;
    BaseEntity(const BaseEntity&) = delete;
    BaseEntity& operator=(const BaseEntity&) = delete;

    virtual void Init() {}
    virtual void Dispose() {}

    uint32_t instId = 0;
    int32_t entityType = 0;

  protected:
    BaseEntity() = default;
};

}  // namespace QuorelCore
