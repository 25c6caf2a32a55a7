#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/gui/GuiBehaviour.h"
#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"

namespace QuorelCore {

// A text style of the debug drawing.
struct GuiStyle {
    int fontSize = 0;
    Engine::Color textColor = Engine::Color::White();
};

// A developer overlay near the bottom-left corner: frames per second and the memory figures,
// refreshed once a second. The text turns red for good once an error is logged. Its frame and
// drawing run on the main thread; the log handler on the thread that logged.
class AssistAppProfiler : public Engine::GuiBehaviour {
  public:
    static constexpr float offsetX = 50;
    static constexpr float offsetY = 10;
    // ScreenConst.HeightRatio x 20, truncated, fixed on first use.
    static int fontSize();
    // A byte count as whole megabytes + "M".
    static std::string GetSize(std::int64_t bytes);

    bool allowDebugging = true;
    GuiStyle guiStyle;
    Engine::Color textColor = Engine::Color{0, 1, 0, 1};
    Engine::Vector2 textPos{offsetX, offsetY + static_cast<float>(fontSize())};
    std::string textInfo;
    float deltaTime = 0;
    float updateTime = 1;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

  private:
    void RebuildText();

    // Shared with the log listener, which may outlive this component by a moment.
    std::shared_ptr<std::atomic<bool>> errorSeen_ = std::make_shared<std::atomic<bool>>(false);
    int logListenerId_ = 0;
};

}  // namespace QuorelCore
