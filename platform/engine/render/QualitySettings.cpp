/*
 * Keeps the settings in one shared state for the whole process, which every getter and setter
 * reaches through State(). Setters store the value as given, except the quality level, which is
 * clamped. Changing the level does not alter any other setting.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace Engine {
namespace {

struct QualityState {
    int vSyncCount = 1;
    float lodBias = 1;
    int antiAliasing = 2;
    bool autoSimulation = true;
    bool autoSyncTransforms = false;
    bool autoSimulation2D = true;
    bool autoSyncTransforms2D = false;
    // Index into Names(), here the last of its six entries; change it together with that list.
    int qualityLevel = 5;
};

// Built on the first call, so it is ready even when used during the start-up of other static
// objects.
QualityState& State() {
    static QualityState state;
    return state;
}

}  // namespace

int QualitySettings::VSyncCount() {
    return State().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    State().vSyncCount = count;
}
float QualitySettings::LodBias() {
    return State().lodBias;
}
void QualitySettings::SetLodBias(float bias) {
    State().lodBias = bias;
}
int QualitySettings::AntiAliasing() {
    return State().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int samples) {
    State().antiAliasing = samples;
}
bool QualitySettings::AutoSimulation() {
    return State().autoSimulation;
}
void QualitySettings::SetAutoSimulation(bool on) {
    State().autoSimulation = on;
}
bool QualitySettings::AutoSyncTransforms() {
    return State().autoSyncTransforms;
}
void QualitySettings::SetAutoSyncTransforms(bool on) {
    State().autoSyncTransforms = on;
}
bool QualitySettings::AutoSimulation2D() {
    return State().autoSimulation2D;
}
void QualitySettings::SetAutoSimulation2D(bool on) {
    State().autoSimulation2D = on;
}
bool QualitySettings::AutoSyncTransforms2D() {
    return State().autoSyncTransforms2D;
}
void QualitySettings::SetAutoSyncTransforms2D(bool on) {
    State().autoSyncTransforms2D = on;
}

void QualitySettings::Reset() {
    // Assigns a fresh default state, quality level included.
    State() = QualityState{};
}

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names{"Very Low", "Low",       "Medium",
                                                "High",     "Very High", "Ultra"};
    return names;
}
int QualitySettings::GetQualityLevel() {
    return State().qualityLevel;
}
void QualitySettings::SetQualityLevel(int level) {
    // Six names allow 0 to 5. IncreaseLevel at 5 asks for 6 and stays at 5; DecreaseLevel at 0
    // stays at 0.
    State().qualityLevel = std::clamp(level, 0, static_cast<int>(Names().size()) - 1);
}
void QualitySettings::IncreaseLevel() {
    SetQualityLevel(GetQualityLevel() + 1);
}
void QualitySettings::DecreaseLevel() {
    SetQualityLevel(GetQualityLevel() - 1);
}

}  // namespace Engine
