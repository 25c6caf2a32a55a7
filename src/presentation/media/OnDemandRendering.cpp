#include "presentation/media/OnDemandRendering.h"

#include "engine/app/Application.h"
#include "engine/render/QualitySettings.h"

namespace QuorelCore {

void OnDemandRendering::Start() {
    Engine::QualitySettings::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace QuorelCore
