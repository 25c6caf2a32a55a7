#include "toolkit/ComboBox.h"

#include <algorithm>

#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"

namespace Toolkit {

namespace {

// A plain popup row: a button with a background and a "title" text.
std::unique_ptr<Object> MakeTextRow(float width) {
    auto row = std::make_unique<Button>();
    row->SetSize(width, ComboBox::kRowHeight);
    row->pressEffect = false;
    auto background = std::make_unique<Graph>();
    background->SetSize(width, ComboBox::kRowHeight);
    background->DrawRect(1, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1});
    background->SetTouchable(false);
    row->Add(std::move(background));
    auto title = std::make_unique<TextField>();
    title->name = std::string(Button::kTitleChild);
    title->SetSize(width - 20, ComboBox::kRowHeight);
    title->SetPosition(10, 0);
    title->SetVerticalAlign(TextAlign::Center);
    title->SetTouchable(false);
    row->Add(std::move(title));
    return row;
}

}  // namespace

ComboBox::ComboBox() {
    SetOpaque(true);
    OnClick().Add(EventHandler::Of<&ComboBox::HandleClick>(this));
}

ComboBox::~ComboBox() {
    // Freed without Dispose: the popup on the root must not outlive its handlers' owner.
    HidePopup();
}

void ComboBox::OnDispose() {
    HidePopup();
    if (ownedPopup_) {
        ownedPopup_->Dispose();
    }
}

void ComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (selected_ >= static_cast<int>(items_.size())) {
        selected_ = items_.empty() ? -1 : 0;
    }
    if (selected_ < 0 && !items_.empty()) {
        selected_ = 0;
    }
    ApplyTitle();
    if (popupShown_) {
        popup_->SetNumItems(static_cast<int>(items_.size()));
    }
}

bool ComboBox::SetSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        return false;
    }
    selected_ = index;
    ApplyTitle();
    return true;
}

std::string ComboBox::Text() const {
    return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
}

std::string ComboBox::Value() const {
    const auto i = static_cast<std::size_t>(selected_);
    return selected_ >= 0 && i < values_.size() ? values_[i] : std::string();
}

void ComboBox::ApplyTitle() {
    if (Object* child = GetChild(kTitleChild); child != nullptr) {
        if (TextField* title = child->As<TextField>(); title != nullptr) {
            title->SetText(Text());
        }
    }
}

void ComboBox::EnsurePopup() {
    if (popup_ != nullptr) {
        return;
    }
    auto list = std::make_unique<List>();
    list->name = name + ".popup";
    list->defaultItem = popupItem;
    if (popupItem.empty()) {
        const float width = Width();
        list->itemMaker = [width](std::string_view) { return MakeTextRow(width); };
    }
    list->itemRenderer = [this](int index, Object& row) { RenderRow(index, row); };
    list->onClickItem.Add([this](Object& row) { HandleRowClick(row); });
    list->SetSortingOrder(kPopupSortingOrder);
    popup_ = list.get();
    ownedPopup_ = std::move(list);
}

void ComboBox::RenderRow(int index, Object& row) {
    const std::string& text = items_[static_cast<std::size_t>(index)];
    if (Button* button = row.As<Button>(); button != nullptr) {
        button->SetTitle(text);
    } else if (Component* c = row.AsComponent(); c != nullptr) {
        if (Object* t = c->GetChild(kTitleChild); t != nullptr && t->As<TextField>() != nullptr) {
            t->As<TextField>()->SetText(text);
        }
    }
}

void ComboBox::ShowPopup() {
    Root* root = Root::Instance();
    if (popupShown_ || root == nullptr || items_.empty()) {
        return;
    }
    EnsurePopup();
    const int rows = std::min(static_cast<int>(items_.size()), std::max(1, visibleItemCount));
    popup_->SetSize(Width(), rows * kRowHeight);
    popup_->SetPosition(LocalToRoot({0, Height()}));
    root->AddChild(std::move(ownedPopup_));
    popup_->SetNumItems(static_cast<int>(items_.size()));
    popup_->SetSelectedIndex(selected_);
    popup_->ScrollToView(selected_);
    popupShown_ = true;
    root->onTouchBegin.Add(EventHandler::Of<&ComboBox::HandleStagePress>(this));
}

void ComboBox::HidePopup() {
    if (!popupShown_) {
        return;
    }
    popupShown_ = false;
    if (Root* root = Root::Instance(); root != nullptr) {
        root->onTouchBegin.Remove(EventHandler::Of<&ComboBox::HandleStagePress>(this));
        ownedPopup_ = root->RemoveChild(popup_);
    }
    if (!ownedPopup_) {
        popup_ = nullptr;  // the root went with it
    }
}

void ComboBox::HandleClick(EventContext& /*context*/) {
    if (popupShown_) {
        HidePopup();
    } else {
        ShowPopup();
    }
}

void ComboBox::HandleRowClick(Object& row) {
    const int index = popup_->ChildIndexToItemIndex(popup_->GetChildIndex(&row));
    HidePopup();
    if (index >= 0 && index != selected_) {
        SetSelectedIndex(index);
        onChanged.Dispatch(*this);
    }
}

void ComboBox::HandleStagePress(EventContext& context) {
    const Object* hit = context.initiator;
    const bool inside = hit != nullptr && (hit == this || IsAncestorOf(hit) || hit == popup_ ||
                                           popup_->IsAncestorOf(hit));
    if (!inside) {
        HidePopup();
    }
}

}  // namespace Toolkit
