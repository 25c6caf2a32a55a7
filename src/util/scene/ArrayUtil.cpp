/*
 * Searches and edits integer arrays by value or index. Change works in place, while Delete and Add
 * work on a copy.
 */
#include "util/scene/ArrayUtil.h"

#include <algorithm>

#include "util/text/NumberErrors.h"

namespace QuorelCore {

std::size_t ArrayUtil::CheckedIndex(const IntArray& array, int32_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= array.size()) {
        throw IndexOutOfRangeException();
    }
    return static_cast<std::size_t>(idx);
}

void ArrayUtil::Change(IntArray& array, int32_t idx, int32_t obj) {
    // Compared as signed 64-bit so that a negative index passes on to CheckedIndex and throws.
    // With length 3, index 5 is ignored and -1 throws; an unsigned comparison would ignore both.
    if (idx < static_cast<int64_t>(array.size())) {
        array[CheckedIndex(array, idx)] = obj;
    }
}

int32_t ArrayUtil::SearchIdx(const IntArray& array, int32_t obj) {
    auto it = std::find(array.begin(), array.end(), obj);
    return it == array.end() ? -1 : static_cast<int32_t>(it - array.begin());
}

bool ArrayUtil::Search(const IntArray& array, int32_t idx, int32_t obj) {
    return array[CheckedIndex(array, idx)] == obj;
}

ArrayUtil::IntArray ArrayUtil::Delete(const IntArray& array, int32_t obj) {
    IntArray shortened = array;
    auto it = std::find(shortened.begin(), shortened.end(), obj);
    if (it != shortened.end()) {
        // Later duplicates stay: deleting 1 from {1, 2, 1} leaves {2, 1}.
        shortened.erase(it);
    }
    return shortened;
}

ArrayUtil::IntArray ArrayUtil::Add(const IntArray& array, int32_t obj) {
    IntArray longer = array;
    longer.push_back(obj);
    return longer;
}

}  // namespace QuorelCore
