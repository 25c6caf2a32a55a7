#include "engine/scene/SceneWalk.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Runtime.h"

namespace Engine {
namespace {

void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    if (!object.ActiveSelf()) {
        return;
    }
    visit(object);
    for (SceneObject* child : object.Children()) {
        Visit(*child, visit);
    }
}

}  // namespace

void ForEachActiveObject(const std::function<void(SceneObject&)>& visit) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    for (SceneObject* root : runtime->GetScene().Roots()) {
        Visit(*root, visit);
    }
}

}  // namespace Engine
