#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/gui/GuiBehaviour.h"
#include "engine/profiling/FrameTimingManager.h"

namespace QuorelCore {

// A developer panel for trying dynamic render resolution: two buttons step the render buffers'
// scale down or up, and a text shows the scale, the scaled resolution and the frame times.
// Main thread only.
class CameraDynamicResolution : public Engine::GuiBehaviour {
  public:
    static constexpr std::uint32_t kNumFrameTimings = 2;

    std::string textInfo;
    std::array<Engine::FrameTiming, 3> frameTimings{};
    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.1f;
    float minResolutionHeightScale = 0.1f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;
    float m_widthScale = 1;
    float m_heightScale = 1;
    std::uint32_t m_frameCount = 0;
    double m_gpuFrameTime = 0;
    double m_cpuFrameTime = 0;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    static void ModifiedResolution(float widthScale, float heightScale);

  private:
    // The current resolution through the buffers' scale factors, "{w}x{h}", each rounded up.
    static std::string ScaledResolution();
    void DetermineResolution();
};

}  // namespace QuorelCore
