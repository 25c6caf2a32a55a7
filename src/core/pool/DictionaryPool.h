#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "core/pool/ObjectPool.h"

namespace QuorelCore {

// Static pool of maps from K to V, emptied when given back.
template <class K, class V>
class DictionaryPool {
  public:
    using Map = std::unordered_map<K, V>;

    static std::unique_ptr<Map> Get() { return s_DictionaryPool().Get(); }
    static void Release(std::unique_ptr<Map> map) { s_DictionaryPool().Release(std::move(map)); }

    static ObjectPool<Map>& s_DictionaryPool() { return ClearingPool<Map>(); }
};

}  // namespace QuorelCore
