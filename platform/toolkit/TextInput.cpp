/*
 * Edits a text field and tracks which input has the keyboard focus. One shared slot holds the
 * focused input, and the static entries pass typed text, backspace and submit on to it. Edits
 * change text_ first, then Refresh rebuilds the shown runs, then listeners are told. Focus changes
 * go through Refresh too, because the prompt depends on them.
 */
#include "toolkit/TextInput.h"

#include "toolkit/Component.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Root.h"
#include "toolkit/Utf8Text.h"

namespace Toolkit {

namespace {

TextInput*& FocusSlot() {
    static TextInput* focused = nullptr;
    return focused;
}

}  // namespace

TextInput::TextInput() {
    SetSingleLine(true);
    OnClick().Add(EventHandler::Of<&TextInput::HandleClick>(this));
    Refresh();
}

// Empties the focus slot and removes the press handler, so neither keeps a pointer to a destroyed
// input. After OnDispose has done this, the call returns at once.
TextInput::~TextInput() {
    ClearFocus();
}

void TextInput::OnDispose() {
    ClearFocus();
}

void TextInput::SetPromptText(std::string prompt) {
    prompt_ = std::move(prompt);
    Refresh();
}

void TextInput::SetPassword(bool password) {
    password_ = password;
    Refresh();
}

void TextInput::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

TextInput* TextInput::Focused() {
    return FocusSlot();
}

void TextInput::RequestFocus() {
    if (HasFocus() || IsDisposed()) {
        return;
    }
    // The old input must let go while it is still in the slot: ClearFocus does nothing without
    // focus, so its press handler would stay on the root.
    if (TextInput* other = Focused(); other != nullptr) {
        other->ClearFocus();
    }
    FocusSlot() = this;
    if (Root* root = Root::Instance(); root != nullptr) {
        root->onTouchBegin.Add(EventHandler::Of<&TextInput::HandleStagePress>(this));
    }
    Refresh();
}

void TextInput::ClearFocus() {
    if (!HasFocus()) {
        return;
    }
    // Emptied before Refresh, which asks HasFocus to decide whether the prompt shows again.
    FocusSlot() = nullptr;
    if (Root* root = Root::Instance(); root != nullptr) {
        root->onTouchBegin.Remove(EventHandler::Of<&TextInput::HandleStagePress>(this));
    }
    Refresh();
}

void TextInput::HandleClick(EventContext& /*context*/) {
    if (editable) {
        RequestFocus();
    }
}

void TextInput::HandleStagePress(EventContext& context) {
    const Object* hit = context.initiator;
    const bool onThis = hit == this;
    if (!onThis) {
        ClearFocus();
    }
}

bool TextInput::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) {
        return false;  // control characters (line breaks included) are not typed text
    }
    return restrict_.Allows(c);
}

bool TextInput::Insert(std::string_view utf8) {
    if (!editable) {
        return false;
    }
    // Counted once, then kept up to date in the loop, so the whole text is not measured again for
    // each character.
    std::size_t units = Utf8Text::Utf16Length(text_);
    const std::size_t limit = static_cast<std::size_t>(maxLength_);
    bool changed = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Utf8Text::Next(utf8, pos);
        if (!Accepts(c)) {
            continue;
        }
        const std::size_t need = Utf8Text::Utf16Units(c);
        // Stops at the first character that does not fit, even if a later one would. With limit 5
        // and "abc" present, "d", an emoji and "e" add only "d": the emoji needs 2 units and 4 + 2
        // passes 5.
        if (limit > 0 && units + need > limit) {
            break;
        }
        Utf8Text::Append(text_, c);
        units += need;
        changed = true;
    }
    if (changed) {
        Refresh();
        onChanged.Dispatch(*this);
    }
    return changed;
}

bool TextInput::Backspace() {
    if (!editable || text_.empty()) {
        return false;
    }
    // Cuts at the start of the last code point, so a character of several bytes goes as a whole
    // and the text stays valid UTF-8.
    text_.resize(Utf8Text::LastCodePointStart(text_));
    Refresh();
    onChanged.Dispatch(*this);
    return true;
}

void TextInput::Submit() {
    onSubmit.Dispatch(*this);
}

bool TextInput::FocusedInsert(std::string_view utf8) {
    TextInput* input = Focused();
    return input != nullptr && input->Insert(utf8);
}

bool TextInput::FocusedBackspace() {
    TextInput* input = Focused();
    return input != nullptr && input->Backspace();
}

// True whenever an input has the focus, while the other two entries also return false if the text
// stayed the same.
bool TextInput::FocusedSubmit() {
    TextInput* input = Focused();
    if (input == nullptr) {
        return false;
    }
    input->Submit();
    return true;
}

void TextInput::Draw(DrawContext& context) {
    TextField::Draw(context);
    if (!HasFocus()) {
        return;
    }
    // After the last line (the layout always has one, empty or not).
    const TextLayout::Line& line = Layout().Lines().back();
    const float f = ShrinkFactor();
    // The shrink factor scales the line before it is aligned. With width 100, line width 80 and
    // factor 0.5, the free space is 60 and the caret stands 40 past the aligned start.
    const float x = AlignOffset(Align(), Width() - line.width * f) + line.width * f;
    const float y = AlignOffset(VerticalAlign(), Height() - Layout().Height() * f) + line.y * f;
    context.AddLocal(Engine::DrawCommand::Kind::FillRect, x, y, kCaretWidth, line.height * f,
                     Color());
}

void TextInput::Refresh() {
    plain_ = text_;
    runs_.clear();
    if (text_.empty()) {
        // An empty input with the focus gets no run at all, so just the caret is drawn.
        if (!prompt_.empty() && !HasFocus()) {
            runs_.push_back(TextRun{prompt_, kPromptColor, std::nullopt});
        }
    } else if (password_) {
        TextRun bullets;
        // One bullet for each code point, not each byte, so an accented letter stored in two bytes
        // shows as one bullet.
        for (std::size_t i = Utf8Text::CodePointCount(text_); i > 0; --i) {
            bullets.text.append(kBullet);
        }
        runs_.push_back(std::move(bullets));
    } else {
        runs_.push_back(TextRun{text_, std::nullopt, std::nullopt});
    }
    Relayout();
}

}  // namespace Toolkit
