/*
 * Shows items in a scrolling line or flow, either as one child per item or, after SetVirtual, with
 * children only for the visible range. Items come from pools keyed by URL and go back there when
 * removed. Relayout picks LayoutItems or LayoutVirtual, and layingOut_ is set during bulk changes
 * so that single additions and removals don't each lay out again. Child positions have scroll_
 * already subtracted, so code that needs content positions adds it back. Selection is stored as
 * item indices, not child indices, and copied onto the buttons after a layout.
 */
#include "toolkit/List.h"

#include <algorithm>
#include <cmath>

#include "engine/app/LogConsole.h"
#include "toolkit/Button.h"
#include "toolkit/ItemSource.h"
#include "toolkit/Loader.h"

namespace Toolkit {

List::List() {
    SetClipChildren(true);
    // The empty area between items takes drags too.
    SetOpaque(true);
    // Touch events bubble, so a press on an item reaches these handlers too unless a handler below
    // stops it.
    OnTouchBegin().Add(EventHandler::Of<&List::HandleTouchBegin>(this));
    OnTouchMove().Add(EventHandler::Of<&List::HandleTouchMove>(this));
    OnTouchEnd().Add(EventHandler::Of<&List::HandleTouchEnd>(this));
}

List::~List() = default;

void List::OnDispose() {
    for (auto& [url, items] : pool_) {
        // Pooled items have no parent, so disposing of the children does not reach them.
        for (auto& item : items) {
            item->Dispose();
        }
        items.clear();
    }
}

// --- pool

std::string_view List::UrlOf(std::string_view url) const {
    return url.empty() ? std::string_view(defaultItem) : url;
}

std::unique_ptr<Object> List::MakeItem(std::string_view url) const {
    std::unique_ptr<Object> item = itemMaker ? itemMaker(url) : ItemSource::MakeComponent(url);
    if (!item) {
        Engine::LogConsole::Write(
            Engine::LogType::Warning,
            "[Toolkit]List '" + name + "': no item component at " + std::string(url));
        // A visible stand-in of one cell, so the list keeps its shape.
        auto stand = std::make_unique<Loader>();
        stand->SetSize(cellWidth_, cellHeight_);
        stand->SetUrl(std::string(url));
        item = std::move(stand);
    }
    return item;
}

std::unique_ptr<Object> List::GetFromPool(std::string_view url) {
    url = UrlOf(url);
    auto found = pool_.find(url);
    if (found != pool_.end() && !found->second.empty()) {
        // A pooled item comes back as it was last left, so itemRenderer must set everything that
        // differs between items.
        std::unique_ptr<Object> item = std::move(found->second.back());
        found->second.pop_back();
        return item;
    }
    std::unique_ptr<Object> item = MakeItem(url);
    // Items of the default URL need no record (and no allocation).
    if (url != defaultItem) {
        urlOf_[item.get()] = std::string(url);
    }
    return item;
}

void List::ReturnToPool(std::unique_ptr<Object> item) {
    if (!item) {
        return;
    }
    // No record in urlOf_ stands for the default URL, as GetFromPool leaves it.
    const auto named = urlOf_.find(item.get());
    const std::string_view url = named != urlOf_.end() ? named->second : defaultItem;
    auto found = pool_.find(url);
    if (found == pool_.end()) {
        found = pool_.emplace(std::string(url), std::vector<std::unique_ptr<Object>>()).first;
    }
    found->second.push_back(std::move(item));
}

int List::PoolCount() const {
    int n = 0;
    for (const auto& [url, items] : pool_) {
        n += static_cast<int>(items.size());
    }
    return n;
}

void List::Attach(Object& item) {
    item.OnClick().Add(EventHandler::Of<&List::HandleItemClick>(this));
}

void List::Detach(Object& item) {
    item.OnClick().Remove(EventHandler::Of<&List::HandleItemClick>(this));
}

Object* List::AddItemFromPool(std::string_view url) {
    Object* item = AddChild(GetFromPool(url));
    if (item != nullptr) {
        // Attached on leaving the pool and detached before going back; without that pairing a
        // reused item would report a click more than once.
        Attach(*item);
        if (!layingOut_) {
            Relayout();
        }
    }
    return item;
}

void List::RemoveChildToPool(Object* item) {
    RemoveChildToPoolAt(GetChildIndex(item));
}

void List::RemoveChildToPoolAt(int index) {
    std::unique_ptr<Object> item = RemoveChildAt(index);
    if (!item) {
        return;
    }
    Detach(*item);
    ReturnToPool(std::move(item));
    if (!layingOut_) {
        Relayout();
    }
}

void List::RemoveChildrenToPool(int begin, int end) {
    if (end < 0 || end > NumChildren()) {
        end = NumChildren();
    }
    // Only the outermost call clears the flag and lays out; a call made while layingOut_ is
    // already set leaves both to its caller.
    const bool outer = !layingOut_;
    layingOut_ = true;
    // Backwards, since a removal shifts the indices after it.
    for (int i = end - 1; i >= std::max(begin, 0); --i) {
        RemoveChildToPoolAt(i);
    }
    layingOut_ = !outer;
    if (outer) {
        Relayout();
    }
}

// --- items

int List::NumItems() const {
    return virtual_ ? virtualCount_ : NumChildren();
}

void List::SetNumItems(int count) {
    count = std::max(0, count);
    if (virtual_) {
        virtualCount_ = count;
        // Indices past the new end must go, or they would come back as selected when the list
        // grows again.
        std::erase_if(selection_, [count](int i) { return i >= count; });
        LayoutVirtual(true);
        return;
    }
    // Count first, then contents, then one layout: the renderer may change an item's size, so
    // positions are worked out last.
    layingOut_ = true;
    while (NumChildren() > count) {
        RemoveChildToPoolAt(NumChildren() - 1);
    }
    while (NumChildren() < count) {
        AddItemFromPool();
    }
    layingOut_ = false;
    if (itemRenderer) {
        for (int i = 0; i < count && i < NumChildren(); ++i) {
            itemRenderer(i, *GetChildAt(i));
        }
    }
    Relayout();
}

void List::RefreshVirtualList() {
    if (virtual_) {
        LayoutVirtual(true);
    } else {
        SetNumItems(NumChildren());
    }
}

void List::SetVirtual() {
    if (virtual_) {
        return;
    }
    // Emptied while virtual_ is still false, so the layout this triggers does not use a cell size
    // that has not been measured. The list shows nothing until SetNumItems gives a count.
    RemoveChildrenToPool();
    virtual_ = true;
    virtualCount_ = 0;
    MeasureVirtualCell();
    Relayout();
}

void List::MeasureVirtualCell() {
    // Every cell of a virtual list has the default item's size.
    std::unique_ptr<Object> sample = GetFromPool();
    // A sample without a size gives cells of 1, so the geometry gets no zero or negative cell. The
    // sample then waits in the pool for the first layout that needs an item.
    cellWidth_ = std::max(1.0f, sample->Width());
    cellHeight_ = std::max(1.0f, sample->Height());
    ReturnToPool(std::move(sample));
}

int List::ItemIndexToChildIndex(int index) const {
    if (!virtual_) {
        return index >= 0 && index < NumChildren() ? index : -1;
    }
    // shown_ holds the item index of each child, so an item outside the drawn range gives -1.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i] == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int List::ChildIndexToItemIndex(int childIndex) const {
    if (childIndex < 0 || childIndex >= NumChildren()) {
        return -1;
    }
    return virtual_ ? shown_[static_cast<std::size_t>(childIndex)] : childIndex;
}

// --- layout

ListGeometry List::Geometry() const {
    ListGeometry g;
    g.layout = layout_;
    g.cellWidth = cellWidth_;
    g.cellHeight = cellHeight_;
    g.lineGap = lineGap_;
    g.columnGap = columnGap_;
    g.viewWidth = Width();
    g.viewHeight = Height();
    return g;
}

bool List::ScrollsHorizontally() const {
    return Geometry().ScrollsHorizontally();
}

void List::SetLayout(ListLayoutType layout) {
    layout_ = layout;
    Relayout();
}

void List::SetLineGap(float gap) {
    lineGap_ = gap;
    Relayout();
}

void List::SetColumnGap(float gap) {
    columnGap_ = gap;
    Relayout();
}

void List::OnSizeChanged() {
    // A size change in the middle of a bulk change is left to the layout that follows it.
    if (!layingOut_) {
        Relayout();
    }
}

void List::Relayout() {
    if (virtual_) {
        LayoutVirtual(false);
    } else {
        LayoutItems();
    }
}

void List::LayoutItems() {
    const bool horizontal = ScrollsHorizontally();
    const bool flow =
        layout_ == ListLayoutType::FlowHorizontal || layout_ == ListLayoutType::FlowVertical;
    float x = 0;
    float y = 0;
    float lineSize = 0;
    contentWidth_ = contentHeight_ = 0;
    for (int i = 0; i < NumChildren(); ++i) {
        Object* item = GetChildAt(i);
        const float w = item->Width();
        const float h = item->Height();
        if (horizontal) {
            // Columns: items go down, then the next column starts.
            if (flow && y > 0 && y + h > Height()) {
                x += lineSize + columnGap_, y = 0, lineSize = 0;
            }
            item->SetPosition(x - scroll_, y);
            contentWidth_ = std::max(contentWidth_, x + w);
            contentHeight_ = std::max(contentHeight_, y + h);
            if (flow) {
                y += h + lineGap_, lineSize = std::max(lineSize, w);
            } else {
                x += w + columnGap_;
            }
        } else {
            // With width 100, items 40 wide and gap 10, two items go to x 0 and 50; the third
            // would end at 140, so it starts a new row. The x > 0 test keeps an item wider than
            // the list from leaving an empty row before it.
            if (flow && x > 0 && x + w > Width()) {
                y += lineSize + lineGap_, x = 0, lineSize = 0;
            }
            item->SetPosition(x, y - scroll_);
            contentWidth_ = std::max(contentWidth_, x + w);
            contentHeight_ = std::max(contentHeight_, y + h);
            if (flow) {
                x += w + columnGap_, lineSize = std::max(lineSize, h);
            } else {
                y += h + lineGap_;
            }
        }
    }
    // Fewer or smaller items may leave the scroll past the end.
    if (scroll_ > MaxScrollPos()) {
        // The content size does not depend on scroll_, so the second pass can't get here again.
        scroll_ = MaxScrollPos();
        LayoutItems();
        return;
    }
    ApplySelection();
}

// Reuses children by position: child i shows item range.first + i. With renderAll false only
// children whose item changed are rendered; when the first index goes from 3 to 4, each remaining
// child changes its item and is rendered again.
void List::LayoutVirtual(bool renderAll) {
    const ListGeometry g = Geometry();
    const ListGeometry::Point content = g.ContentSize(virtualCount_);
    contentWidth_ = content.x;
    contentHeight_ = content.y;
    // Needs the content size stored just above, and comes before Visible, which would otherwise be
    // asked for a range past the end.
    scroll_ = std::min(scroll_, MaxScrollPos());
    const ListGeometry::Range range = g.Visible(scroll_, virtualCount_);
    layingOut_ = true;
    while (NumChildren() > range.count) {
        RemoveChildToPoolAt(NumChildren() - 1);
    }
    while (NumChildren() < range.count) {
        AddItemFromPool();
    }
    layingOut_ = false;
    // New entries get -1, which equals no item index, so their children are rendered even without
    // renderAll.
    shown_.resize(static_cast<std::size_t>(range.count), -1);
    for (int i = 0; i < range.count; ++i) {
        const int index = range.first + i;
        Object* item = GetChildAt(i);
        const ListGeometry::Point p = g.CellPosition(index);
        if (g.ScrollsHorizontally()) {
            item->SetPosition(p.x - scroll_, p.y);
        } else {
            item->SetPosition(p.x, p.y - scroll_);
        }
        int& shown = shown_[static_cast<std::size_t>(i)];
        if (renderAll || shown != index) {
            // Set before the renderer runs, so that it can ask ChildIndexToItemIndex for this
            // child.
            shown = index;
            if (itemRenderer) {
                itemRenderer(index, *item);
            }
        }
    }
    ApplySelection();
}

void List::ResizeToFit(int itemCount, float minSize) {
    const int total = NumItems();
    const int n = itemCount < 0 ? total : std::min(itemCount, total);
    float extent = 0;
    const bool horizontal = ScrollsHorizontally();
    if (virtual_) {
        const ListGeometry::Point content = Geometry().ContentSize(n);
        extent = horizontal ? content.x : content.y;
    } else {
        for (int i = 0; i < n; ++i) {
            const Object* item = GetChildAt(i);
            // Adding scroll_ back gives the same extent wherever the list is scrolled.
            const float end = horizontal ? item->X() + scroll_ + item->Width()
                                         : item->Y() + scroll_ + item->Height();
            extent = std::max(extent, end);
        }
    }
    extent = std::max(extent, minSize);
    if (horizontal) {
        SetWidth(extent);
    } else {
        SetHeight(extent);
    }
}

// --- scrolling

float List::MaxScrollPos() const {
    const float content = ScrollsHorizontally() ? contentWidth_ : contentHeight_;
    const float view = ScrollsHorizontally() ? Width() : Height();
    return std::max(0.0f, content - view);
}

void List::SetScrollPos(float pos) {
    // NaN would pass through clamp and then spread to the item positions.
    if (std::isnan(pos)) {
        pos = 0;
    }
    pos = std::clamp(pos, 0.0f, MaxScrollPos());
    if (pos == scroll_) {
        return;
    }
    scroll_ = pos;
    Relayout();
}

void List::ScrollToView(int index) {
    if (index < 0 || index >= NumItems()) {
        return;
    }
    const bool horizontal = ScrollsHorizontally();
    float start = 0;
    float size = 0;
    if (virtual_) {
        const ListGeometry::Point p = Geometry().CellPosition(index);
        start = horizontal ? p.x : p.y;
        size = horizontal ? cellWidth_ : cellHeight_;
    } else {
        const Object* item = GetChildAt(index);
        start = (horizontal ? item->X() : item->Y()) + scroll_;
        size = horizontal ? item->Width() : item->Height();
    }
    const float view = horizontal ? Width() : Height();
    // Scrolls only as far as needed: with view 100 and scroll 0, an item from 120 to 150 gives
    // scroll 50, and one already in full view changes nothing.
    if (start < scroll_) {
        SetScrollPos(start);
    } else if (start + size > scroll_ + view) {
        SetScrollPos(start + size - view);
    }
}

// --- selection

bool List::IsSelected(int index) const {
    return std::find(selection_.begin(), selection_.end(), index) != selection_.end();
}

void List::SetSelectedIndex(int index) {
    selection_.clear();
    // An index out of range, such as -1, leaves nothing selected.
    if (index >= 0 && index < NumItems() && selectionMode != ListSelectionMode::None) {
        selection_.push_back(index);
    }
    ApplySelection();
}

void List::AddSelection(int index) {
    if (index < 0 || index >= NumItems() || selectionMode == ListSelectionMode::None ||
        IsSelected(index)) {
        return;
    }
    if (selectionMode == ListSelectionMode::Single) {
        selection_.clear();
    }
    selection_.push_back(index);
    ApplySelection();
}

void List::RemoveSelection(int index) {
    std::erase(selection_, index);
    ApplySelection();
}

void List::ClearSelection() {
    selection_.clear();
    ApplySelection();
}

void List::ApplySelection() {
    // Without selection the items' own selected state is the game's.
    if (selectionMode == ListSelectionMode::None) {
        return;
    }
    for (int i = 0; i < NumChildren(); ++i) {
        if (Button* button = GetChildAt(i)->As<Button>(); button != nullptr) {
            // Set to false as well as true, since a reused button may still carry the state of its
            // former item.
            button->SetSelected(IsSelected(ChildIndexToItemIndex(i)));
        }
    }
}

void List::HandleItemClick(EventContext& context) {
    // A press that became a scroll must not also select the item it ended on.
    if (dragged_ || context.sender == nullptr) {
        return;
    }
    Object* item = context.sender;
    // The sender is the item itself, not the part inside it that was touched, because Attach puts
    // the handler on the item.
    const int index = ChildIndexToItemIndex(GetChildIndex(item));
    if (index < 0) {
        return;
    }
    if (selectionMode == ListSelectionMode::Single) {
        SetSelectedIndex(index);
    } else if (selectionMode == ListSelectionMode::Multiple) {
        IsSelected(index) ? RemoveSelection(index) : AddSelection(index);
    }
    // Sent after the selection has changed, so listeners see the new one.
    onClickItem.Dispatch(*item);
}

// --- dragging

void List::HandleTouchBegin(EventContext& context) {
    pressed_ = true;
    dragged_ = false;
    const Engine::Vector2 local = RootToLocal(context.position);
    pressPos_ = ScrollsHorizontally() ? local.x : local.y;
    pressScroll_ = scroll_;
}

void List::HandleTouchMove(EventContext& context) {
    if (!pressed_) {
        return;
    }
    const Engine::Vector2 local = RootToLocal(context.position);
    const float delta = (ScrollsHorizontally() ? local.x : local.y) - pressPos_;
    // Once past the threshold dragged_ holds for the rest of the press, so moving back near the
    // start still scrolls.
    if (!dragged_ && std::fabs(delta) < kDragThreshold) {
        return;
    }
    dragged_ = true;
    // Pressed at 80 with scroll 30 and moved to 50, delta is -30 and the list goes to 60, or to
    // the content's end if that comes first.
    SetScrollPos(pressScroll_ - delta);
}

void List::HandleTouchEnd(EventContext& /*context*/) {
    pressed_ = false;
    // dragged_ stays until the click that may follow this release has been seen.
}

}  // namespace Toolkit
