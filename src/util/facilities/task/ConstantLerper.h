#pragma once

#include "engine/render/MathTypes.h"

namespace QuorelCore {

// Moves a point from a start to an end at constant speed over a time in
// seconds, advanced by the scaled frame time at each call; call it once per
// frame. One lerper serves one movement: its progress is never reset.
class ConstantLerper {
  public:
    // The point at the progress so far, held at the end once the time has passed.
    Engine::Vector3 Lerp(Engine::Vector3 start, Engine::Vector3 end, float time);
    // The same without the hold: past the time the point moves on beyond the
    // end along the same line.
    Engine::Vector3 LerpOverflow(Engine::Vector3 start, Engine::Vector3 end, float time);

    // The fraction of the way covered so far.
    float total = 0;

  private:
    void Advance(float time);
};

}  // namespace QuorelCore
