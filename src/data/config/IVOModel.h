#pragma once

#include "data/config/VOIdentifyType.h"

namespace QuorelCore::Data {

// What the configuration manager sees of a design table.
class IVOModel {
  public:
    virtual ~IVOModel() = default;

    virtual void Init() = 0;
    virtual VOIdentifyType GetIdentifyType() const = 0;
    virtual void ReleaseAsset() = 0;
    virtual void Dispose() = 0;
};

}  // namespace QuorelCore::Data
