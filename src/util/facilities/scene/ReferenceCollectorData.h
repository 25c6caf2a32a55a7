#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// One authored reference of a ReferenceCollector: a key and what it names.
struct ReferenceCollectorData {
    std::string key;
    // An engine object (scene object or component) as Engine::Ref<Engine::Object>,
    // or an asset as std::shared_ptr<const Asset>; empty for none.
    std::any refObject;

    static ReferenceCollectorData Of(std::string key, Engine::Object* object) {
        return {std::move(key), Engine::Ref<Engine::Object>(object)};
    }
    template <class Asset>
    static ReferenceCollectorData Of(std::string key, std::shared_ptr<const Asset> asset) {
        return {std::move(key), std::move(asset)};
    }
};

// Orders records by key, comparing UTF-16 code units one by one, as the
// editor lists them.
struct ReferenceCollectorDataComparer {
    // Negative, zero or positive as `x` sorts before, with or after `y`.
    static int Compare(const ReferenceCollectorData& x, const ReferenceCollectorData& y);
    bool operator()(const ReferenceCollectorData& x, const ReferenceCollectorData& y) const {
        return Compare(x, y) < 0;
    }
};

}  // namespace QuorelCore
