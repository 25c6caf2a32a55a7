#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "util/facilities/scene/ReferenceCollectorData.h"

namespace QuorelCore {

// Named references authored on an object, looked up by key at run time.
class ReferenceCollector : public Engine::Component {
  public:
    // Destroys this component (not its object) when isAutoDestroy is set.
    void Awake() override;
    // Run by whoever loads the authored data, once `data` is filled: rebuilds
    // `dict`, the first record of a key winning.
    void OnAfterDeserialize();

    // What the key names; null when the key is missing.
    const std::any* Get(std::string_view key) const;
    // As an engine object of kind T (T*), or as an asset of type T
    // (std::shared_ptr<const T>); null when the key is missing, names
    // something of another kind, or names an engine object that is gone.
    template <class T>
    auto Get(std::string_view key) const;

    bool isAutoDestroy = false;
    std::vector<ReferenceCollectorData> data;
    std::unordered_map<std::string, std::any> dict;
};

template <class T>
auto ReferenceCollector::Get(std::string_view key) const {
    const std::any* found = Get(key);
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        const auto* ref = found ? std::any_cast<Engine::Ref<Engine::Object>>(found) : nullptr;
        return ref ? dynamic_cast<T*>(ref->Get()) : static_cast<T*>(nullptr);
    } else {
        const auto* asset = found ? std::any_cast<std::shared_ptr<const T>>(found) : nullptr;
        return asset ? *asset : std::shared_ptr<const T>();
    }
}

}  // namespace QuorelCore
