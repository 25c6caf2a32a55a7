#include "util/scene/VectorUtil.h"

#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

VectorUtil::Vector3 VectorUtil::GetVector3(const std::vector<float>* list) {
    if (list == nullptr) {
        return {};
    }
    if (list->size() == 2) {
        return {(*list)[0], (*list)[1], 0};
    }
    if (list->size() == 3) {
        return {(*list)[0], (*list)[1], (*list)[2]};
    }
    return {};
}

VectorUtil::Vector2 VectorUtil::GetVector2(const std::vector<float>* list) {
    if (list == nullptr || list->size() != 2) {
        return {};
    }
    return {(*list)[0], (*list)[1]};
}

VectorUtil::Vector3 VectorUtil::World2Local(const Engine::Transform* node, Vector3 point) {
    return Required(node, "node").InverseTransformPoint(point);
}

VectorUtil::Vector3 VectorUtil::Local2World(const Engine::Transform* node, Vector3 point) {
    return Required(node, "node").TransformPoint(point);
}

}  // namespace QuorelCore
