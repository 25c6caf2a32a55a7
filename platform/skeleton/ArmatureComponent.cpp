/*
 * Joins skeleton data, an animation controller and listener lists on a scene object. Load fills
 * the data and rebuilds slots and bones from it; Update feeds the controller, whose events come
 * back through Dispatch to the listeners of their type.
 */
#include "skeleton/ArmatureComponent.h"

#include "engine/time/Time.h"

namespace Skeleton {
namespace {

// The position here is the index into listeners_, which has five places; a new type needs both to
// grow.
constexpr std::string_view kTypes[] = {
    ArmatureEvent::kStart,      ArmatureEvent::kLoopComplete, ArmatureEvent::kComplete,
    ArmatureEvent::kFrameEvent, ArmatureEvent::kSoundEvent,
};

}  // namespace

// The controller keeps the address of data_ and a callback holding this, so the component must
// stay where it was built. Nothing is loaded until Awake or SetDataPath.
ArmatureComponent::ArmatureComponent(std::string dataPath)
    : dataPath_(std::move(dataPath)),
      animation_(&data_, [this](const ArmatureEvent& event) { Dispatch(event); }) {}

void ArmatureComponent::Awake() {
    Load();
}

void ArmatureComponent::SetDataPath(std::string path) {
    dataPath_ = std::move(path);
    Load();
}

void ArmatureComponent::Load() {
    data_ = SkeletonData::Load(dataPath_);
    // The address is unchanged but the contents are new, so this call is needed to drop the play
    // state of the old data.
    animation_.SetData(&data_);
    // Pointers from GetSlot and GetBone end with each load, and replaced displays go back to those
    // of the data.
    slots_.clear();
    for (const auto& [name, attachment] : data_.slots) {
        slots_.push_back(ArmatureSlot{name, attachment, 0, nullptr});
    }
    bones_.clear();
    for (const std::string& name : data_.bones) {
        bones_.push_back(ArmatureBone{name});
    }
}

void ArmatureComponent::Update() {
    const float delta =
        useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    animation_.Advance(delta);
}

ListenerList<ArmatureComponent::Listener>* ArmatureComponent::ListenersOf(std::string_view type) {
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        if (kTypes[i] == type) {
            return &listeners_[i];
        }
    }
    return nullptr;
}

int ArmatureComponent::AddEventListener(std::string_view type, Listener listener) {
    ListenerList<Listener>* list = ListenersOf(type);
    return list != nullptr ? list->Add(std::move(listener)) : 0;
}

void ArmatureComponent::RemoveEventListener(std::string_view type, int id) {
    if (ListenerList<Listener>* list = ListenersOf(type)) {
        list->Remove(id);
    }
}

bool ArmatureComponent::HasEventListener(std::string_view type) const {
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        if (kTypes[i] == type) {
            return listeners_[i].Count() > 0;
        }
    }
    return false;
}

void ArmatureComponent::Dispatch(const ArmatureEvent& event) {
    if (ListenerList<Listener>* list = ListenersOf(event.type)) {
        list->Notify(event);
    }
}

// With duplicate names the first slot is returned.
ArmatureSlot* ArmatureComponent::GetSlot(std::string_view name) {
    for (ArmatureSlot& slot : slots_) {
        if (slot.name == name) {
            return &slot;
        }
    }
    return nullptr;
}

ArmatureBone* ArmatureComponent::GetBone(std::string_view name) {
    for (ArmatureBone& bone : bones_) {
        if (bone.name == name) {
            return &bone;
        }
    }
    return nullptr;
}

void ArmatureComponent::Dispose() {
    Engine::Object::Destroy(this);
}

}  // namespace Skeleton
