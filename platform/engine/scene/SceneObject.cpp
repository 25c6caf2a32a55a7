#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/app/LogConsole.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/CallbackGuard.h"
#include "engine/time/Runtime.h"

namespace Engine {
namespace {

Runtime& CurrentRuntime() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("no engine Runtime exists");
    }
    return *runtime;
}

void LogError(const std::string& text) {
    LogConsole::Write(LogType::Error, text);
}

std::string_view NextSegment(std::string_view& path) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return segment;
}

// Weak handles to the items of an owned list, taken before a walk that may change the list.
// The storage is kept from earlier walks, one buffer per nesting depth (a deque keeps the
// buffers of the walks still running in place while a deeper one is added), so activating and
// deactivating objects allocates only when a walk goes deeper or wider than any before.
template <class T>
class Snapshot {
  public:
    explicit Snapshot(const std::vector<std::unique_ptr<T>>& owned) : depth_(Depth()++) {
        std::deque<std::vector<Ref<T>>>& buffers = Buffers();
        if (buffers.size() <= depth_) {
            buffers.resize(depth_ + 1);
        }
        refs_ = &buffers[depth_];
        refs_->clear();
        for (const auto& item : owned) {
            refs_->emplace_back(item.get());
        }
    }
    ~Snapshot() {
        refs_->clear();
        --Depth();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::vector<Ref<T>>& Refs() { return *refs_; }

  private:
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }
    static std::deque<std::vector<Ref<T>>>& Buffers() {
        thread_local std::deque<std::vector<Ref<T>>> buffers;
        return buffers;
    }

    std::size_t depth_;
    std::vector<Ref<T>>* refs_ = nullptr;
};

// Calls `visit` on each still living item of a snapshot of `owned`, last first.
template <class T, class F>
void ForEachLastFirst(const std::vector<std::unique_ptr<T>>& owned, F visit) {
    Snapshot<T> snapshot(owned);
    std::vector<Ref<T>>& refs = snapshot.Refs();
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        if (T* item = it->Get()) {
            visit(*item);
        }
    }
}

}  // namespace

SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Refs read null from here on, also while the subtree is being freed.
    lifeToken_.reset();
    while (!components_.empty()) {
        components_.back()->lifeToken_.reset();
        components_.pop_back();
    }
    while (!children_.empty()) {
        children_.pop_back();
    }
}

SceneObject* SceneObject::Create(std::string name) {
    Scene& scene = CurrentRuntime().GetScene();
    auto object = std::make_unique<SceneObject>(Key{}, std::move(name));
    SceneObject* raw = object.get();
    scene.RootList().push_back(std::move(object));
    return raw;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* object = Create(std::move(name));
    if (parent != nullptr) {
        object->SetParent(parent, false);
    }
    return object;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->GetScene().Find(nameOrPath) : nullptr;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        path = p->name_ + "/" + path;
    }
    return path;
}

// --- hierarchy

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : CurrentRuntime().GetScene().RootList();
}

std::size_t SceneObject::SiblingCount() const {
    return const_cast<SceneObject*>(this)->SiblingList().size();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    if (it == siblings.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

bool SceneObject::IsInSubtreeOf(const SceneObject* root) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o == root) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->IsInSubtreeOf(this)) {
        LogError("[SceneObject]Cannot make '" + parent->name_ + "' the parent of its ancestor '" +
                 name_ + "'");
        return;
    }
    if (parent != nullptr && parent->destroying_) {
        LogError("[SceneObject]Cannot parent '" + name_ + "' under '" + parent->name_ +
                 "', which is being destroyed");
        return;
    }
    bool wasActive = ActiveInHierarchy();
    Vector3 position = transform_.Position();
    Quaternion rotation = transform_.Rotation();
    Vector3 scale = transform_.LossyScale();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) {
        return;
    }
    parent_ = parent;
    SiblingList().push_back(std::move(self));
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        Vector3 parentScale = parent != nullptr ? parent->transform_.LossyScale() : Vector3::One();
        auto divide = [](float v, float by) { return by == 0 ? v : v / by; };
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    if (wasActive != ActiveInHierarchy()) {
        SyncActivity();
    }
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) {
        list.push_back(child.get());
    }
    return list;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = const_cast<SceneObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    int from = SiblingIndex();
    if (from < 0) {
        return;
    }
    int last = static_cast<int>(siblings.size()) - 1;
    int to = std::clamp(index, 0, last);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* node = this;
    while (node != nullptr && !path.empty()) {
        std::string_view segment = NextSegment(path);
        const SceneObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<SceneObject*>(node);
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return o;
}

// --- activity

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive && !destroying_) {
        SyncActivity();
    }
}

void SceneObject::SyncActivity() {
    if (ActiveInHierarchy()) {
        SyncEnable();
    } else {
        SyncDisable();
    }
}

void SceneObject::SyncEnable() {
    Ref<SceneObject> self(this);
    Snapshot<Component> components(components_);
    for (Ref<Component>& ref : components.Refs()) {
        Component* c = ref.Get();
        if (c == nullptr || c->tornDown_ || !self || !ActiveInHierarchy()) {
            continue;
        }
        if (!c->awoken_) {
            c->awoken_ = true;
            CallbackGuard::Run([c] { c->Awake(); });
        }
        c = ref.Get();
        if (c != nullptr && self && c->enabled_ && !c->enableNotified_ && !c->tornDown_ &&
            ActiveInHierarchy()) {
            c->enableNotified_ = true;
            CallbackGuard::Run([c] { c->OnEnable(); });
        }
    }
    if (!self) {
        return;
    }
    Snapshot<SceneObject> children(children_);
    for (Ref<SceneObject>& child : children.Refs()) {
        if (child && child->ActiveInHierarchy() && !child->destroying_) {
            child->SyncEnable();
        }
    }
}

void SceneObject::SyncDisable() {
    ForEachLastFirst(children_, [](SceneObject& child) { child.SyncDisable(); });
    ForEachLastFirst(components_, [](Component& c) {
        if (Runtime* runtime = Runtime::Current()) {
            runtime->Routines().StopAll(&c);
        }
        if (c.enableNotified_) {
            c.enableNotified_ = false;
            CallbackGuard::Run([&c] { c.OnDisable(); });
        }
    });
}

// --- components

bool SceneObject::Attach(std::unique_ptr<Component> component) {
    if (destroying_) {
        LogError("[SceneObject]Cannot add a component to '" + name_ +
                 "', which is being destroyed");
        return false;
    }
    Runtime& runtime = CurrentRuntime();
    Component* c = component.get();
    c->owner_ = this;
    c->bornFrame_ = runtime.FrameCount();
    components_.push_back(std::move(component));
    runtime.Register(c);
    Ref<Component> ref(c);
    if (ActiveInHierarchy()) {
        c->awoken_ = true;
        CallbackGuard::Run([c] { c->Awake(); });
        if (ref && c->enabled_ && !c->enableNotified_ && !c->tornDown_ && ActiveInHierarchy()) {
            c->enableNotified_ = true;
            CallbackGuard::Run([c] { c->OnEnable(); });
        }
    }
    return static_cast<bool>(ref);
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
    std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
    if (!component) {
        LogError("[ComponentRegistry]Unknown component type '" + std::string(typeName) + "' on '" +
                 name_ + "'");
        return nullptr;
    }
    Component* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
}

Component* SceneObject::GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

// --- destruction

void SceneObject::Teardown() {
    destroying_ = true;
    ForEachLastFirst(children_, [](SceneObject& child) { child.Teardown(); });
    ForEachLastFirst(components_, [](Component& c) { c.Teardown(); });
}

void SceneObject::DestroyNow() {
    if (destroying_) {
        return;
    }
    Ref<SceneObject> self(this);
    Teardown();
    if (!self) {
        return;
    }
    std::unique_ptr<SceneObject> owned = Detach();
    owned.reset();
}

void SceneObject::DestroyComponentNow(Component* component) {
    Ref<Component> ref(component);
    Ref<SceneObject> self(this);
    component->Teardown();
    if (!ref || !self) {
        return;
    }
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) {
        return;
    }
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->lifeToken_.reset();
    owned.reset();
}

}  // namespace Engine
