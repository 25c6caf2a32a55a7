#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// What the component singletons share whatever their type: the group they hang in under
// "[EngineSingleton]", their two hooks and the placing of their scene object.
class SingletonComponentBase : public Engine::Component {
  public:
    // The group under "[EngineSingleton]" the object hangs in; none: directly under it.
    virtual std::optional<std::string_view> ParentRootName() const { return std::nullopt; }
    virtual void New() {}
    virtual void Dispose() {}

    // Puts `go` under "[EngineSingleton]", in the group of that name when one is given, making
    // the group on first need and recording the framework's groups in AppObjConst. Without
    // "[EngineSingleton]" the object stays where it is. An object already being destroyed
    // counts as gone, so nothing is placed under a root or group that is on its way out.
    static void SetSelfParentRoot(Engine::SceneObject* go,
                                  std::optional<std::string_view> groupName);

  protected:
    // Whether the engine has begun to deliver its quit notification.
    static bool IsQuitNotified();
    // The class name without its namespace ("MainThreadDispatcher").
    static std::string ClassNameOf(const std::type_info& type);

  private:
    static Engine::SceneObject* FindOrCreateGroup(Engine::SceneObject* root,
                                                  std::string_view groupName);
};

}  // namespace QuorelCore
