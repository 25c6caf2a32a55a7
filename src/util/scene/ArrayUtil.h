#pragma once

#include <cstdint>
#include <vector>

namespace QuorelCore {

// Small operations on integer arrays. An array's length is fixed: the ones
// that would change it give a new array and leave the given one as it is.
class ArrayUtil {
  public:
    using IntArray = std::vector<int32_t>;

    // Sets element idx when idx is below the length, else does nothing; a
    // negative idx throws IndexOutOfRangeException.
    static void Change(IntArray& array, int32_t idx, int32_t obj);
    // The first index holding obj, or -1.
    static int32_t SearchIdx(const IntArray& array, int32_t obj);
    // Whether element idx equals obj; an index outside the array throws
    // IndexOutOfRangeException.
    static bool Search(const IntArray& array, int32_t idx, int32_t obj);
    // A copy without the first element equal to obj (an equal copy when none
    // is); the given array is unchanged.
    static IntArray Delete(const IntArray& array, int32_t obj);

  private:
    // A copy one element longer with obj appended.
    static IntArray Add(const IntArray& array, int32_t obj);
    static std::size_t CheckedIndex(const IntArray& array, int32_t idx);
};

}  // namespace QuorelCore
