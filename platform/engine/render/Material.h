#pragma once

#include <memory>
#include <string>

#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

// How a renderer is drawn: named colour and number properties and a render
// queue. The stand-in has no shaders: a material has the properties it was
// given, and "_Color" (white) from the start, the tint the scene drawing
// multiplies in.
class Material : public PropertyValues {
  public:
    Material();
    explicit Material(std::string name_);

    std::string name;
    int renderQueue = 2000;

    // Whether the material has a colour or number property of that name.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int32_t id) const;
    // "_Color".
    Color GetMainColor() const;
    void SetMainColor(Color value);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
