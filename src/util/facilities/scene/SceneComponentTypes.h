#pragma once

namespace QuorelCore {

// Makes the framework's scene components available to object templates by
// their class names ("FollowTransform", "ReferenceCollector", ...).
class SceneComponentTypes {
  public:
    static void Register();
};

}  // namespace QuorelCore
