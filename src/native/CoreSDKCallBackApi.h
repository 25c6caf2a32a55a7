#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace QuorelCore {

// The attribution SDK's receiver on "[CoreSDK]": it only knows the variant name.
class CoreSDKCallBackApi : public Engine::Component {
  public:
    std::string channelDefine;
};

}  // namespace QuorelCore
