#pragma once

#include "engine/render/DrawList.h"

namespace Window {

// The host's short toast, drawn over everything as a phone draws it: a dark strip with the
// text in white, centred near the bottom of the picture.
class ToastLayer {
  public:
    static void Collect(Engine::DrawList& list, int width, int height);
};

}  // namespace Window
