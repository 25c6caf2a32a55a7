#include "util/text/GCUtil.h"

#include <string>

#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

GCUtil::GCMode currentMode = GCUtil::GCMode::Enabled;

// Stands for the engine's collector-mode event the class subscribes to on first use.
void OnModeChanged(GCUtil::GCMode mode) {
    LogUtil::Log("[GCUtil]GCModeChanged: " + std::string(GCUtil::ModeName(mode)));
}

}  // namespace

GCUtil::GCMode GCUtil::Mode() {
    return currentMode;
}

std::string_view GCUtil::ModeName(GCMode mode) {
    switch (mode) {
        case GCMode::Disabled:
            return "Disabled";
        case GCMode::Enabled:
            return "Enabled";
        case GCMode::Manual:
            return "Manual";
    }
    return "";
}

void GCUtil::SetMode(GCMode mode) {
    if (mode != currentMode) {
        currentMode = mode;
        OnModeChanged(mode);
    }
}

void GCUtil::LogGCMode() {
    LogUtil::Log("[GCUtil]GCMode: " + std::string(ModeName(Mode())));
}

void GCUtil::EnableGC() {
    SetMode(GCMode::Enabled);
    // A full collection: nothing is left for a collector to free here.
}

void GCUtil::DisableGC() {
    SetMode(GCMode::Disabled);
}

}  // namespace QuorelCore
