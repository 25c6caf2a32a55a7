#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace QuorelCore {

// Recycles small records so that steady-state use allocates nothing: Get
// takes a pooled record (or makes one), Return cleans it and keeps it. The
// pool has no bound and never shrinks. Not locked: its owner guards it.
template <class R>
class RecordPool {
  public:
    std::unique_ptr<R> Get() {
        if (free_.empty()) {
            return std::make_unique<R>();
        }
        std::unique_ptr<R> record = std::move(free_.back());
        free_.pop_back();
        return record;
    }

    void Return(std::unique_ptr<R> record) {
        if (record) {
            record->Clean();
            free_.push_back(std::move(record));
        }
    }

    std::size_t Count() const { return free_.size(); }

  private:
    std::vector<std::unique_ptr<R>> free_;
};

}  // namespace QuorelCore
