#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/pool/ObjectPool.h"

namespace QuorelCore {

// Static pool of lists of T. A list comes out empty and is emptied when given
// back, keeping its capacity, so steady-state users allocate nothing.
template <class T>
class ListPool {
  public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Get() { return s_ListPool().Get(); }
    static void Release(std::unique_ptr<List> list) { s_ListPool().Release(std::move(list)); }

    static ObjectPool<List>& s_ListPool() { return ClearingPool<List>(); }
};

}  // namespace QuorelCore
