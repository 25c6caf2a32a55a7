#pragma once

#include "core/entity/BaseEntity.h"

namespace QuorelCore {

// A plain (non-engine) part of an entity. The entity is owned by its world,
// not by the part.
class BaseComponent {
  public:
    virtual ~BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    virtual void Dispose() {}

    BaseEntity* baseEntity = nullptr;

  protected:
    BaseComponent() = default;
};

}  // namespace QuorelCore
