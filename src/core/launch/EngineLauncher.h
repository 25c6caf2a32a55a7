#pragma once

#include <functional>

#include "engine/app/LogViewer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuorelPlugin {

// The launcher component on "[Launcher]": logging, the log viewer, the input
// event system, the app information, then the game's main function.
class EngineLauncher : public Engine::Component {
  public:
    static constexpr const char* LogViewerTemplatePath = "Preset/LogsViewer/LogsViewer";

    static EngineLauncher* Instance() { return instance_; }

    Engine::Ref<Engine::LogViewer> reporter;
    std::function<void()> appMainFunc;

    void Init(std::function<void()> appMainFunc);
    void InitAssistSetting();
    void Launcher();
    void ParseAppInfo();
    void EnterAppMain();
    void StartLauncher();

    void OnDestroy() override;

  private:
    void AddLogViewer();

    static inline EngineLauncher* instance_ = nullptr;
};

}  // namespace QuorelPlugin
