/*
 * Gathers fill colour and phase in a property block and hands it to the object's mesh renderer.
 * SetProperty changes only the block; nothing reaches the renderer until ApplyPropertyBlock. The
 * block exists from Awake to OnDestroy, and outside that span the calls do nothing.
 */
#include "presentation/media/MPBFillColor.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace QuorelCore {

// Looked up once during static initialisation, so the setters work with integer ids instead of
// names.
const int32_t MPBFillColor::FillColor = Engine::Shader::PropertyToID("_FillColor");
const int32_t MPBFillColor::FillPhase = Engine::Shader::PropertyToID("_FillPhase");

void MPBFillColor::Awake() {
    mr_ = GetComponent<Engine::MeshRenderer>();
    mpb_ = std::make_unique<Engine::MaterialPropertyBlock>();
}

void MPBFillColor::OnDestroy() {
    if (mpb_) {
        mpb_->Clear();
        mpb_.reset();
    }
}

void MPBFillColor::SetProperty(Engine::Color value) {
    if (mpb_) {
        mpb_->SetColor(FillColor, value);
    }
}

void MPBFillColor::SetProperty(float value) {
    if (mpb_) {
        mpb_->SetFloat(FillPhase, value);
    }
}

void MPBFillColor::SetProperty(Engine::Color value, float phaseValue) {
    SetProperty(value);
    SetProperty(phaseValue);
}

void MPBFillColor::ApplyPropertyBlock() {
    // No renderer on the object: the overrides stay in the block.
    if (mr_ != nullptr && mpb_) {
        mr_->SetPropertyBlock(*mpb_);
    }
}

void MPBFillColor::ApplyPropertyBlock(Engine::Color value) {
    SetProperty(value);
    ApplyPropertyBlock();
}

// A colour set earlier is still in the block and is applied along with the new phase.
void MPBFillColor::ApplyPropertyBlock(float value) {
    SetProperty(value);
    ApplyPropertyBlock();
}

void MPBFillColor::ApplyPropertyBlock(Engine::Color value, float phaseValue) {
    SetProperty(value, phaseValue);
    ApplyPropertyBlock();
}

// Pushes the component's own `color` and `phase`; changing those fields has no effect until this
// is called.
void MPBFillColor::ApplyComponentPropertyBlock() {
    ApplyPropertyBlock(color, phase);
}

}  // namespace QuorelCore
