#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// Colour and number values by shader property (a name or its id from
// Shader::PropertyToID). Setting an existing property reuses its slot, so a
// block rewritten every frame allocates nothing once its properties exist.
class PropertyValues {
  public:
    void SetColor(int32_t id, Color value);
    void SetColor(std::string_view name, Color value);
    void SetFloat(int32_t id, float value);
    void SetFloat(std::string_view name, float value);
    // Transparent black / 0 when not set.
    Color GetColor(int32_t id) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const;
    bool HasColor(int32_t id) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(int32_t id) const;
    bool HasFloat(std::string_view name) const;
    bool IsEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear();

  private:
    std::vector<std::pair<int32_t, Color>> colors_;
    std::vector<std::pair<int32_t, float>> floats_;
};

// Per-renderer overrides of its material's values, applied with
// Renderer::SetPropertyBlock (the renderer keeps a copy).
class MaterialPropertyBlock : public PropertyValues {};

}  // namespace Engine
