#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// Widens a background camera's orthographic view when the screen would show less than
// `devWidth` world units across.
class Camera2DBGAdaptive : public Engine::Component {
  public:
    // Not used by the rule; kept with the width as the background's design extent.
    float devHeight = 9.6f;
    float devWidth = 6.4f;

    void Start() override;
};

}  // namespace QuorelCore
