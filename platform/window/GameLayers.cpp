#include "window/GameLayers.h"

#include "toolkit/Root.h"
#include "window/FrameRenderer.h"

namespace Window {

void GameLayers::AddTo(FrameRenderer& frames) {
    frames.AddProducer([](Engine::DrawList& list, int width, int height) {
        if (Toolkit::Root* root = Toolkit::Root::Instance(); root != nullptr) {
            root->CollectDraw(list, static_cast<float>(width), static_cast<float>(height));
        }
    });
}

}  // namespace Window
