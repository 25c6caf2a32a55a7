#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace QuorelCore {

// Per-renderer overrides of "_FillColor" and "_FillPhase" on the mesh renderer of its object,
// without copying the material.
class MPBFillColor : public Engine::Component {
  public:
    static const int32_t FillColor;
    static const int32_t FillPhase;

    Engine::Color color = Engine::Color::White();
    float phase = 0;

    // Write into the block without applying it.
    void SetProperty(Engine::Color value);
    void SetProperty(float value);
    void SetProperty(Engine::Color value, float phaseValue);
    // Apply the block to the renderer (after writing, for the forms with values).
    void ApplyPropertyBlock();
    void ApplyPropertyBlock(Engine::Color value);
    void ApplyPropertyBlock(float value);
    void ApplyPropertyBlock(Engine::Color value, float phaseValue);
    // Writes and applies `color` and `phase`.
    void ApplyComponentPropertyBlock();

    Engine::MeshRenderer* Renderer() const { return mr_; }
    const Engine::MaterialPropertyBlock* Block() const { return mpb_.get(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::MeshRenderer* mr_ = nullptr;
    std::unique_ptr<Engine::MaterialPropertyBlock> mpb_;
};

}  // namespace QuorelCore
