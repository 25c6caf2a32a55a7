#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "engine/time/CallbackGuard.h"

namespace Skeleton {

// Listeners of one notification, safe against changes from inside it: one
// added while notifying waits for the next notification, one removed is not
// called again, and an exception leaving a listener is logged. A deque keeps
// each listener in place while it runs, whatever is added meanwhile.
template <class F>
class ListenerList {
  public:
    // The id is for Remove.
    int Add(F listener) {
        items_.push_back(Item{next_, std::move(listener)});
        return next_++;
    }
    void Remove(int id) {
        for (Item& item : items_) {
            if (item.id == id && id != 0) {
                item.id = 0;
            }
        }
        Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Item& item : items_) {
            n += item.id != 0 ? 1 : 0;
        }
        return n;
    }

    template <class... Args>
    void Notify(Args&... args) {
        ++depth_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (items_[i].id != 0 && items_[i].listener) {
                Engine::CallbackGuard::Run([&] { items_[i].listener(args...); });
            }
        }
        --depth_;
        Compact();
    }

  private:
    struct Item {
        int id;
        F listener;
    };
    void Compact() {
        if (depth_ == 0) {
            std::erase_if(items_, [](const Item& item) { return item.id == 0; });
        }
    }

    std::deque<Item> items_;
    int next_ = 1;
    int depth_ = 0;
};

}  // namespace Skeleton
