#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/ListGeometry.h"
#include "toolkit/Signal.h"

namespace Toolkit {

enum class ListSelectionMode : std::uint8_t { None, Single, Multiple };

// A scrolling list of items made from item URLs (through the component maker
// of ItemSource, so items are the bound classes) and kept in a pool for
// reuse. With `SetNumItems` the list holds that many items and hands each to
// `itemRenderer`. A virtual list holds only the items in view: `NumItems` is
// the data count, and scrolling moves the window of items, rendering each
// item again for the index it now shows.
//
// Children are clipped to the list's rectangle; a drag scrolls. Item clicks
// update the selection and then fire `onClickItem`.
class List : public Component {
  public:
    using ItemRenderer = std::function<void(int index, Object& item)>;
    // A drag longer than this (root units) scrolls instead of clicking an item.
    static constexpr float kDragThreshold = 10;

    List();
    ~List() override;

    using ItemMaker = std::function<std::unique_ptr<Object>(std::string_view url)>;

    std::string defaultItem;
    ItemRenderer itemRenderer;
    // Makes new items instead of the component maker of ItemSource (for lists
    // whose items are built in code, such as a combo box's popup).
    ItemMaker itemMaker;
    Signal<Object&> onClickItem;

    // --- pool
    // An item of `url` (default item when empty): a pooled one or a new one.
    std::unique_ptr<Object> GetFromPool(std::string_view url = {});
    void ReturnToPool(std::unique_ptr<Object> item);
    Object* AddItemFromPool(std::string_view url = {});
    void RemoveChildToPool(Object* item);
    void RemoveChildToPoolAt(int index);
    // Children [begin, end) to the pool (end -1: to the last).
    void RemoveChildrenToPool(int begin = 0, int end = -1);
    int PoolCount() const;

    // --- items
    int NumItems() const;
    void SetNumItems(int count);
    // Renders every item again.
    void RefreshVirtualList();
    void SetVirtual();
    bool IsVirtual() const { return virtual_; }
    // The child showing data index `index` (-1: not in view) and back.
    int ItemIndexToChildIndex(int index) const;
    int ChildIndexToItemIndex(int childIndex) const;

    // --- layout
    ListLayoutType Layout() const { return layout_; }
    void SetLayout(ListLayoutType layout);
    float LineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    float ColumnGap() const { return columnGap_; }
    void SetColumnGap(float gap);
    // Sizes the list along its scrolling axis to show `itemCount` items (all by default).
    void ResizeToFit(int itemCount = -1, float minSize = 0);
    float ContentWidth() const { return contentWidth_; }
    float ContentHeight() const { return contentHeight_; }

    // --- scrolling (along the scrolling axis, 0 at the start)
    float ScrollPos() const { return scroll_; }
    void SetScrollPos(float pos);
    float MaxScrollPos() const;
    void ScrollToView(int index);
    bool ScrollsHorizontally() const;

    // --- selection (by data index)
    ListSelectionMode selectionMode = ListSelectionMode::Single;
    int SelectedIndex() const { return selection_.empty() ? -1 : selection_.front(); }
    void SetSelectedIndex(int index);
    const std::vector<int>& Selection() const { return selection_; }
    void AddSelection(int index);
    void RemoveSelection(int index);
    void ClearSelection();
    bool IsSelected(int index) const;

  protected:
    void OnSizeChanged() override;
    void OnDispose() override;

  private:
    std::string_view UrlOf(std::string_view url) const;
    std::unique_ptr<Object> MakeItem(std::string_view url) const;
    void Attach(Object& item);
    void Detach(Object& item);
    void Relayout();
    void LayoutItems();
    void LayoutVirtual(bool renderAll);
    void MeasureVirtualCell();
    ListGeometry Geometry() const;
    void ApplySelection();
    void HandleItemClick(EventContext& context);
    void HandleTouchBegin(EventContext& context);
    void HandleTouchMove(EventContext& context);
    void HandleTouchEnd(EventContext& context);

    // Looked up by string_view, so taking and returning items allocates no key.
    struct UrlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view url) const {
            return std::hash<std::string_view>{}(url);
        }
    };
    std::unordered_map<std::string, std::vector<std::unique_ptr<Object>>, UrlHash, std::equal_to<>>
        pool_;
    // The URL of each item made from a URL other than the default one.
    std::unordered_map<const Object*, std::string> urlOf_;
    std::vector<int> selection_;
    // The data index each child shows (virtual lists).
    std::vector<int> shown_;
    ListLayoutType layout_ = ListLayoutType::SingleColumn;
    float lineGap_ = 0;
    float columnGap_ = 0;
    float contentWidth_ = 0;
    float contentHeight_ = 0;
    float scroll_ = 0;
    float cellWidth_ = 100;
    float cellHeight_ = 100;
    int virtualCount_ = 0;
    bool virtual_ = false;
    bool layingOut_ = false;
    // The drag in progress.
    bool pressed_ = false;
    bool dragged_ = false;
    float pressPos_ = 0;
    float pressScroll_ = 0;
};

}  // namespace Toolkit
