#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace QuorelCore {

// One element and the weight it is ordered by.
template <class T>
struct SortItem {
    int32_t weight = 0;
    T data{};
};

// Orders SortItems by ascending weight.
struct SortItemComparer {
    template <class T>
    bool operator()(const SortItem<T>& a, const SortItem<T>& b) const {
        return a.weight < b.weight;
    }
};

// Reorders elements in place by a computed weight, ascending, with an
// unstable sort: elements of equal weight may change order. The item list is
// shared by every sort of one element type and keeps its entries (and the
// elements last put there) for reuse, so it is for the main thread only.
class SortUtil {
  public:
    static constexpr SortItemComparer sortItemComparer{};
    template <class T>
    static inline std::vector<SortItem<T>> sortItemList;

    // An absent or empty list is left alone. An exception from the weight
    // function leaves the list as it was.
    template <class T, class F>
    static void Sort(std::vector<T>* list, F&& getWeightFunc) {
        if (list == nullptr || list->empty()) {
            return;
        }
        SortRange(std::span<T>(*list), getWeightFunc);
    }
    // An array of fewer than two elements is left alone.
    template <class T, class F>
    static void Sort(std::span<T> array, F&& getWeightFunc) {
        if (array.size() < 2) {
            return;
        }
        SortRange(array, getWeightFunc);
    }

  private:
    template <class T, class F>
    static void SortRange(std::span<T> elements, F& getWeightFunc) {
        std::vector<SortItem<T>>& items = sortItemList<T>;
        if (items.size() < elements.size()) {
            items.resize(elements.size());
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            items[i].weight = static_cast<int32_t>(getWeightFunc(elements[i]));
            items[i].data = elements[i];
        }
        const auto end = items.begin() + static_cast<std::ptrdiff_t>(elements.size());
        std::sort(items.begin(), end, sortItemComparer);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            elements[i] = items[i].data;
        }
    }
};

}  // namespace QuorelCore
