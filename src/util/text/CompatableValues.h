#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace QuorelCore {

// A dictionary that makes a missing value on demand with the function given
// at construction, once per key. Not for concurrent use.
template <class K, class V, class Map = std::unordered_map<K, V>>
class CompatableValues {
  public:
    using Dictionary = Map;
    using NewValueFunc = std::function<V(const K&)>;

    explicit CompatableValues(NewValueFunc onNewValueObjFunc)
        : mDict(std::make_unique<Map>()), onNewValueObjFunc(std::move(onNewValueObjFunc)) {}

    // The stored value, or the function's result stored under the key (even
    // when it is empty). std::logic_error after Dispose.
    V& Get(const K& keyObj) {
        if (!mDict) {
            throw std::logic_error("CompatableValues used after Dispose");
        }
        auto found = mDict->find(keyObj);
        if (found != mDict->end()) {
            return found->second;
        }
        V created = onNewValueObjFunc(keyObj);
        return mDict->emplace(keyObj, std::move(created)).first->second;
    }

    // The dictionary itself; null after Dispose.
    Map* GetCompatable() { return mDict.get(); }

    void Dispose() {
        if (mDict) {
            mDict->clear();
        }
        mDict.reset();
        onNewValueObjFunc = nullptr;
    }

  private:
    std::unique_ptr<Map> mDict;
    NewValueFunc onNewValueObjFunc;
};

}  // namespace QuorelCore
