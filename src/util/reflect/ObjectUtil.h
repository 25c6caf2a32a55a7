#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "util/json/SerializeUtil.h"

namespace QuorelCore {

// Copies of objects and handles to them.
class ObjectUtil {
  public:
    // An independent copy, made by writing `obj` to a JSON text in memory and
    // reading it back, so that everything `obj` reaches through its members
    // (pointers included) is copied too. The copy holds what the type's JSON
    // form holds. A value that does not read back (a non-finite number, say)
    // throws JsonError; the buffer goes in every case.
    template <class T>
    static T DeepCopy(const T& obj) {
        const std::string buffer = SerializeUtil::ToJson(obj);
        return SerializeUtil::ToObject<T>(buffer);
    }

    template <class T>
    static std::weak_ptr<T> GetWeakReference(const std::shared_ptr<T>& obj) {
        return obj;
    }
    // Engine objects are owned by the engine; their weak handle is a Ref.
    template <class T>
    requires std::is_base_of_v<Engine::Object, T>
    static Engine::Ref<T> GetWeakReference(T* obj) { return Engine::Ref<T>(obj); }

    static std::pair<int32_t, int32_t> GetValueTuple(int32_t param1, int32_t param2) {
        return {param1, param2};
    }
};

}  // namespace QuorelCore
