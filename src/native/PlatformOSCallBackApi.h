#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// The platform layer's receiver on "[PlatformOS]"; the host sends it nothing.
class PlatformOSCallBackApi : public Engine::Component {};

}  // namespace QuorelCore
