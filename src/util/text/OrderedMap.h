#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorelCore {

// A text-keyed dictionary that enumerates its entries in the order their keys
// were first added, with hashed lookup.
template <class V>
class OrderedMap {
  public:
    using Entry = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    // The keys in the order they were first added.
    std::vector<std::string_view> keys() const {
        std::vector<std::string_view> names;
        names.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            names.push_back(entry.first);
        }
        return names;
    }

    bool contains(std::string_view key) const { return index_.contains(std::string(key)); }

    V* find(std::string_view key) {
        auto found = index_.find(std::string(key));
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* find(std::string_view key) const { return const_cast<OrderedMap*>(this)->find(key); }

    // Adds the key with `value` when new; returns the stored value and whether it was added.
    std::pair<V*, bool> try_emplace(std::string_view key, V value = V()) {
        if (V* existing = find(key)) {
            return {existing, false};
        }
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), std::move(value));
        return {&entries_.back().second, true};
    }

    V& operator[](std::string_view key) { return *try_emplace(key).first; }

    bool erase(std::string_view key) {
        auto found = index_.find(std::string(key));
        if (found == index_.end()) {
            return false;
        }
        std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [name, at] : index_) {
            if (at > position) {
                --at;
            }
        }
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace QuorelCore
