#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// Placed on objects whose shaders were re-bound after loading from a bundle
// in the editor; it has nothing to do at run time.
class FixABShader : public Engine::Component {};

}  // namespace QuorelCore
