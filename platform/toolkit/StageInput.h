#pragma once

#include <functional>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/scene/Component.h"

namespace Toolkit {

// Hands the engine's pointer events to the root while enabled; disabled, the toolkit screens
// take no input and the root still draws and ticks. Lives on the stage object beside the
// StageDriver. A press where the cover says something lies over the stage (the canvases) does
// not reach the root, nor do that pointer's moves and its release.
class StageInput : public Engine::Component {
  public:
    using Cover = std::function<bool(Engine::Vector2 screen)>;
    // Null: nothing covers the stage.
    static void SetCover(Cover cover) { s_cover = std::move(cover); }

    void Awake() override;
    void OnDestroy() override;

  private:
    // False for an event of a pointer whose press landed on the cover.
    static bool ReachesStage(const Engine::PointerEvent& event);

    static inline Cover s_cover;
    // The pointers pressed on the cover, until they are released.
    static inline std::vector<int> s_covered;
    int pointerListener_ = 0;
};

}  // namespace Toolkit
