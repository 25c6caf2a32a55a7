#pragma once

#include <memory>
#include <vector>

#include "core/bus/Payload.h"
#include "core/pool/ListPool.h"
#include "core/pool/ObjectPool.h"

namespace QuorelCore {

// The static pool of untyped lists (elements of any type). A list comes out
// empty and is emptied on its way back; the pool's rules, including its
// message for a list given back twice in a row, are ObjectPool's. It is the
// one pool of untyped lists, the same as ListPool<Payload>'s.
class ArrayListPool {
  public:
    using ArrayList = std::vector<Payload>;

    static std::unique_ptr<ArrayList> Get() { return ListPool<Payload>::Get(); }
    static void Release(std::unique_ptr<ArrayList> list) {
        ListPool<Payload>::Release(std::move(list));
    }

    static ObjectPool<ArrayList>& s_ArrayListPool() { return ListPool<Payload>::s_ListPool(); }
};

}  // namespace QuorelCore
