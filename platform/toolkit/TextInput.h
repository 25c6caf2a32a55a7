#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "toolkit/CharRestrict.h"
#include "toolkit/Signal.h"
#include "toolkit/TextField.h"

namespace Toolkit {

// An editable text field. One input at a time has the keyboard focus (a tap
// on it gives it; a press elsewhere on the stage takes it away); the window
// sends typed text to the focused one through the static entries. Lengths
// count UTF-16 code units, as the screens count characters.
class TextInput : public TextField {
  public:
    static constexpr std::string_view kBullet = "\xE2\x80\xA2";
    static inline const Engine::Color kPromptColor{0.6f, 0.6f, 0.6f, 1};

    TextInput();
    ~TextInput() override;

    // Shown, greyed, while the text is empty.
    const std::string& PromptText() const { return prompt_; }
    void SetPromptText(std::string prompt);
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int units) { maxLength_ = std::max(0, units); }
    // A character class of the accepted characters ("" accepts all).
    const std::string& Restrict() const { return restrict_.Pattern(); }
    void SetRestrict(std::string_view pattern) { restrict_.Set(pattern); }
    bool Password() const { return password_; }
    void SetPassword(bool password);
    bool editable = true;

    // Fired after typing changed the text (not after SetText).
    Signal<TextInput&> onChanged;
    // Fired when the user submits (the window's Enter).
    Signal<TextInput&> onSubmit;

    void SetText(std::string text) override;
    // The text, then a caret after it while focused.
    void Draw(DrawContext& context) override;
    static constexpr float kCaretWidth = 2;

    void RequestFocus();
    void ClearFocus();
    bool HasFocus() const { return Focused() == this; }
    static TextInput* Focused();

    // Typing into this input: what the restriction and the length limit
    // accept of `utf8` is appended. Returns whether the text changed.
    bool Insert(std::string_view utf8);
    bool Backspace();
    void Submit();

    // The window's entries: they go to the focused input (false: none).
    static bool FocusedInsert(std::string_view utf8);
    static bool FocusedBackspace();
    static bool FocusedSubmit();

  protected:
    void Refresh() override;
    void OnDispose() override;

  private:
    bool Accepts(char32_t c) const;
    void HandleClick(EventContext& context);
    void HandleStagePress(EventContext& context);

    std::string prompt_;
    CharRestrict restrict_;
    int maxLength_ = 0;
    bool password_ = false;
};

}  // namespace Toolkit
