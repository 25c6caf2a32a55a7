#pragma once

#include <cstdint>
#include <vector>

namespace ProjectApp::Data {

// Readings over a table's rows, given as its row list or as pointers to rows
// of a shared class (VOVariants).
class VORows {
  public:
    template <class V>
    static const V* Ptr(const V& row) {
        return &row;
    }
    template <class V>
    static const V* Ptr(const V* row) {
        return row;
    }

    // The first row, in list order, that the test accepts; null when none does.
    template <class Rows, class Test>
    static auto First(const Rows& rows, Test test) -> decltype(Ptr(rows[0])) {
        for (const auto& row : rows) {
            if (test(*Ptr(row))) {
                return Ptr(row);
            }
        }
        return nullptr;
    }

    // A whole number from the first element of a [low, high) range up to but
    // not including the second (low when both are equal); 0 without a range.
    static int32_t DrawBelowHigh(const std::vector<int32_t>& range);
    // A whole number from low to high, both included; 0 without a range.
    static int32_t DrawInclusive(int32_t low, int32_t high);
};

}  // namespace ProjectApp::Data
