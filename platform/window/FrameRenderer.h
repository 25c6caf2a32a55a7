#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "window/Drawer.h"

namespace Window {

class RenderTarget;

// One frame on a target: the producers fill the draw list in the order they
// were added (the scene through its cameras first, then the screen toolkit's
// layers), the drawer draws it, the target shows it. The engine's screen size
// follows the target's content size.
class FrameRenderer {
  public:
    using Producer = std::function<void(Engine::DrawList&, int width, int height)>;

    explicit FrameRenderer(RenderTarget& target);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void AddProducer(Producer producer);
    void RenderFrame();
    // Makes this target the one the engine's screenshots read (until destroyed).
    void RegisterScreenCapture();

    Drawer& GetDrawer() { return drawer_; }
    const Engine::DrawList& LastList() const { return list_; }
    long FramesDrawn() const { return framesDrawn_; }

  private:
    RenderTarget& target_;
    Drawer drawer_;
    Engine::DrawList list_;
    std::vector<Producer> producers_;
    int captureToken_ = 0;
    long framesDrawn_ = 0;
};

}  // namespace Window
