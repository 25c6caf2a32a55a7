#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Signal.h"

namespace Toolkit {

class List;

// A choice among texts. A tap opens a popup list of the items under the box
// on the root; a tap on an item selects it and closes the popup, a press
// elsewhere closes it. The child text field "title" shows the selected text.
// `onChanged` fires when the user changes the selection (not for
// SetSelectedIndex).
class ComboBox : public Component {
  public:
    static constexpr std::string_view kTitleChild = "title";
    // Popup rows: `popupItem` names their item URL; empty gives plain text rows.
    static constexpr float kRowHeight = 60;
    // Above the layer windows.
    static constexpr int kPopupSortingOrder = 1000000;

    ComboBox();
    ~ComboBox() override;

    std::string popupItem;
    // The most rows the popup shows at once (it scrolls for more).
    int visibleItemCount = 8;

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // The values that go with the items (shorter lists give "" for the rest).
    const std::vector<std::string>& Values() const { return values_; }
    void SetValues(std::vector<std::string> values) { values_ = std::move(values); }
    // The icon URLs that go with the items; kept for the caller, the plain text rows do not
    // draw them.
    const std::vector<std::string>& Icons() const { return icons_; }
    void SetIcons(std::vector<std::string> icons) { icons_ = std::move(icons); }

    // -1: none. An index out of range is refused (the selection stays).
    int SelectedIndex() const { return selected_; }
    bool SetSelectedIndex(int index);
    // The selected text and value ("" for none).
    std::string Text() const;
    std::string Value() const;

    Signal<ComboBox&> onChanged;

    bool IsPopupShown() const { return popupShown_; }
    void ShowPopup();
    void HidePopup();
    // The popup list (made on first use; null before).
    List* Popup() const { return popup_; }

  protected:
    void OnDispose() override;

  private:
    void EnsurePopup();
    void RenderRow(int index, Object& row);
    void ApplyTitle();
    void HandleClick(EventContext& context);
    void HandleRowClick(Object& row);
    void HandleStagePress(EventContext& context);

    std::vector<std::string> items_;
    std::vector<std::string> values_;
    std::vector<std::string> icons_;
    int selected_ = -1;
    // Owned here while hidden; the root owns it while shown.
    std::unique_ptr<Object> ownedPopup_;
    List* popup_ = nullptr;
    bool popupShown_ = false;
};

}  // namespace Toolkit
