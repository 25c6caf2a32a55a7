/*
 * Holds one process-wide pair of render scale factors: resizing cleans and stores both, and the
 * readers return whatever was stored last.
 */
#include "engine/profiling/ScalableBufferManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float width = 1;
float height = 1;

float Clamp(float scale) {
    // NaN would pass straight through std::clamp, so non-finite scales become full size; even
    // negative infinity gives 1, not 0.01.
    if (!std::isfinite(scale)) {
        return 1;
    }
    return std::clamp(scale, 0.01f, 1.0f);
}

}  // namespace

float ScalableBufferManager::WidthScaleFactor() {
    return width;
}

float ScalableBufferManager::HeightScaleFactor() {
    return height;
}

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    width = Clamp(widthScale);
    height = Clamp(heightScale);
}

void ScalableBufferManager::Reset() {
    width = 1;
    height = 1;
}

}  // namespace Engine
