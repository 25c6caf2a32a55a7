#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "toolkit/Delegate.h"

namespace Toolkit {

// The handlers of one event, safe against change from inside a handler: a
// handler removed during a dispatch is not called later in it, one added
// during a dispatch is first called by the next dispatch. Removed entries are
// compacted once the outermost dispatch ends. Dispatch allocates nothing.
//
// Handlers are either delegates (removed by value, added once: adding an
// equal delegate again does nothing) or functions (removed by the id Add
// returned; ids start at 1).
template <class... Args>
class Signal {
  public:
    using Handler = Delegate<Args...>;
    using Function = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler && !Has(handler)) {
            entries_.push_back(Entry{handler, {}, 0});
        }
    }
    int Add(Function function) {
        if (!function) {
            return 0;
        }
        int id = nextId_++;
        entries_.push_back(Entry{{}, std::move(function), id});
        return id;
    }
    void Remove(Handler handler) {
        for (Entry& e : entries_) {
            if (e.id == 0 && e.handler == handler) {
                Kill(e);
            }
        }
    }
    void Remove(int id) {
        for (Entry& e : entries_) {
            if (id != 0 && e.id == id) {
                Kill(e);
            }
        }
    }
    // Removes every handler, then adds this one.
    void Set(Handler handler) {
        Clear();
        Add(handler);
    }
    void Clear() {
        for (Entry& e : entries_) {
            Kill(e);
        }
    }
    bool Has(Handler handler) const {
        for (const Entry& e : entries_) {
            if (e.id == 0 && e.handler == handler) {
                return true;
            }
        }
        return false;
    }
    bool IsEmpty() const { return LiveCount() == 0; }
    std::size_t Count() const { return LiveCount(); }

    void Dispatch(Args... args) {
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            // Index, not reference: a handler may add and so move the entries.
            if (entries_[i].id == 0 && entries_[i].handler) {
                Handler h = entries_[i].handler;
                h(args...);
            } else if (entries_[i].id > 0 && entries_[i].function) {
                Function& f = entries_[i].function;
                f(args...);
            }
        }
        if (--depth_ == 0 && dead_ > 0) {
            Compact();
        }
    }

  private:
    struct Entry {
        Handler handler;
        Function function;
        int id = 0;  // 0: a delegate entry
    };
    void Kill(Entry& e) {
        if (!e.handler && !e.function) {
            return;
        }
        e.handler = {};
        if (depth_ == 0) {
            e.function = nullptr;
        } else {
            // The function may be running: keep it alive until the dispatch ends.
            e.id = -e.id;
        }
        ++dead_;
        if (depth_ == 0) {
            Compact();
        }
    }
    bool Alive(const Entry& e) const {
        return e.id > 0 ? static_cast<bool>(e.function) : static_cast<bool>(e.handler);
    }
    std::size_t LiveCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_) {
            n += Alive(e) ? 1 : 0;
        }
        return n;
    }
    void Compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (Alive(entries_[i])) {
                if (out != i) {
                    entries_[out] = std::move(entries_[i]);
                }
                ++out;
            }
        }
        entries_.resize(out);
        dead_ = 0;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    int dead_ = 0;
};

}  // namespace Toolkit
