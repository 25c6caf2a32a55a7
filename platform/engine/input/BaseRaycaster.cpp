/*
 * Keeps the enabled raycasters in a shared list, which OnEnable and OnDisable edit and
 * ActiveRaycasters filters into a fresh vector.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Ref<BaseRaycaster>>& Registered() {
    static std::vector<Ref<BaseRaycaster>> raycasters;
    return raycasters;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::ActiveRaycasters() {
    std::vector<BaseRaycaster*> active;
    for (const Ref<BaseRaycaster>& ref : Registered()) {
        if (BaseRaycaster* raycaster = ref.Get();
            raycaster != nullptr && raycaster->IsActiveAndEnabled()) {
            active.push_back(raycaster);
        }
    }
    return active;
}

void BaseRaycaster::OnEnable() {
    auto& list = Registered();
    // Removing an earlier entry first keeps each raycaster listed once and moves it to the end;
    // null references are swept out on the way.
    std::erase_if(list,
                  [this](const Ref<BaseRaycaster>& ref) { return ref.IsNull() || ref == this; });
    list.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(Registered(),
                  [this](const Ref<BaseRaycaster>& ref) { return ref.IsNull() || ref == this; });
}

}  // namespace Engine
