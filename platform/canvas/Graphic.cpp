#include "canvas/Graphic.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Canvas {

bool Graphic::ContainsScreenPoint(Engine::Vector2 point) const {
    const Engine::Vector3 center = GetTransform().Position();
    return std::fabs(point.x - center.x) <= size.x * 0.5f &&
           std::fabs(point.y - center.y) <= size.y * 0.5f;
}

}  // namespace Canvas
