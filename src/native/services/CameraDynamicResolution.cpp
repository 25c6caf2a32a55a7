/*
 * Lets a developer step the render scale by hand and watch its effect. OnGUI changes the wanted
 * scale and passes it to ScalableBufferManager only when it really changed; Update reads the
 * manager's factors back, samples the frame times and rebuilds the text that OnGUI draws. The text
 * therefore shows both the scale asked for and the factor the manager reports, which are separate
 * values.
 */
#include "native/services/CameraDynamicResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/gui/DebugGui.h"
#include "engine/profiling/ScalableBufferManager.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

using Engine::ScalableBufferManager;

}  // namespace

// Rounding up keeps a partly covered pixel: a width of 1125 at a factor of 0.5 gives 562.5 and is
// shown as 563.
std::string CameraDynamicResolution::ScaledResolution() {
    const Engine::Resolution r = Engine::Application::CurrentResolution();
    const auto width = static_cast<int>(
        std::ceil(static_cast<float>(r.width) * ScalableBufferManager::WidthScaleFactor()));
    const auto height = static_cast<int>(
        std::ceil(static_cast<float>(r.height) * ScalableBufferManager::HeightScaleFactor()));
    return TextFormat::Of("{0}x{1}", width, height);
}

// Gives OnGUI a text to draw before the first Update; the frame times are left out because none
// has been taken.
void CameraDynamicResolution::Start() {
    textInfo = TextFormat::Of("Scale: {0:F3}x{1:F3}\nResolution: {2}\n", m_widthScale,
                              m_heightScale, ScaledResolution());
}

void CameraDynamicResolution::Update() {
    ++m_frameCount;
    // The count is raised before the test, so with a limit of 2 the first two updates take no
    // timings and the third is the first that does.
    if (m_frameCount > kNumFrameTimings) {
        Engine::FrameTimingManager::CaptureFrameTimings();
        // At most two records are asked for and the array holds three, so the read stays inside
        // it. When none comes back, the previous times stay on show.
        const int read = Engine::FrameTimingManager::GetLatestTimings(
            static_cast<int>(kNumFrameTimings), frameTimings.data());
        if (read > 0) {
            m_gpuFrameTime = frameTimings[0].gpuFrameTime;
            m_cpuFrameTime = frameTimings[0].cpuFrameTime;
        }
    }
    textInfo = TextFormat::Of(
        "Scale: {0:F3}x{1:F3}\nResolution: {2}\nScaleFactor: {3:F3}x{4:F3}\nGPU: {5:F3} CPU: "
        "{6:F3}",
        m_widthScale, m_heightScale, ScaledResolution(), ScalableBufferManager::WidthScaleFactor(),
        ScalableBufferManager::HeightScaleFactor(), m_gpuFrameTime, m_cpuFrameTime);
}

void CameraDynamicResolution::OnGUI() {
    // The old scale is kept to detect a real change. At the upper limit of 1 a press on "++" gives
    // min(1, 1.1) = 1, so the buffers are not resized.
    const float oldWidth = m_widthScale;
    const float oldHeight = m_heightScale;
    if (Engine::DebugGui::Button({10, 10, 300, 120}, "<size=100>--</size>")) {
        m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
        m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
    }
    if (Engine::DebugGui::Button({10, 140, 300, 120}, "<size=100>++</size>")) {
        m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
        m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
    }
    if (m_widthScale != oldWidth || m_heightScale != oldHeight) {
        DetermineResolution();
    }
    Engine::DebugGui::Label({10, 270, 1000, 500}, TextFormat::Of("<size=100>{0}</size>", textInfo));
}

void CameraDynamicResolution::DetermineResolution() {
    ScalableBufferManager::ResizeBuffers(m_widthScale, m_heightScale);
}

// Takes the scales as given, without the panel's limits, and leaves m_widthScale and m_heightScale
// alone, so the next button press steps from the panel's own values.
void CameraDynamicResolution::ModifiedResolution(float widthScale, float heightScale) {
    ScalableBufferManager::ResizeBuffers(widthScale, heightScale);
}

}  // namespace QuorelCore
