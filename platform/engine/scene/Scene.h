#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// The loaded scene: a name and the root objects, in creation order. It owns
// the roots; each object owns its children.
class Scene {
  public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::size_t RootCount() const { return roots_.size(); }
    std::vector<SceneObject*> Roots() const;
    // Null when out of range; for walks that must not allocate.
    SceneObject* GetRoot(std::size_t index) const {
        return index < roots_.size() ? roots_[index].get() : nullptr;
    }
    SceneObject* Find(std::string_view nameOrPath) const;

    // Destroys (with hooks) every root not marked to survive scene loads,
    // last root first.
    void DestroyNonSurvivors();
    // Destroys every root, last first.
    void DestroyAll();

  private:
    friend class SceneObject;
    std::vector<std::unique_ptr<SceneObject>>& RootList() { return roots_; }

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Engine
