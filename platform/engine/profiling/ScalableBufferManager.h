#pragma once

namespace Engine {

// The scale of the render buffers relative to the screen, each side in [0.01, 1]. The stand-in
// keeps the factors for whoever renders. Main thread only.
class ScalableBufferManager {
  public:
    static float WidthScaleFactor();
    static float HeightScaleFactor();
    // Values outside the range are clamped to it.
    static void ResizeBuffers(float widthScale, float heightScale);
    static void Reset();
};

}  // namespace Engine
