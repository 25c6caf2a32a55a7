#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Component.h"
#include "toolkit/Tweener.h"

namespace Toolkit {

class Controller;
class Loader;
class TextField;

enum class ButtonMode : std::uint8_t { Common, Check, Radio };

// A pressable component. Its own state controller "button" (pages up, down,
// over, selectedOver) follows the press; a child text field "title" and a
// child loader "icon" show the title and the icon. Two optional controllers:
// "cont_icon" shows page 0 while an icon is set and page 1 while it is
// empty; "cont_style" shows the style page (0 positive, 1 negative).
//
// Pressing scales the button by 0.9 until release. A click (the base click
// event) toggles a check button, selects a radio button and plays the click
// sound through Config: `soundUrl`, or the toolkit's button sound when empty,
// at the toolkit's volume times `soundVolumeScale`; silent at volume 0.
// Click handlers added to OnClick() run after the button's own.
class Button : public Component {
  public:
    static constexpr float kDownScale = 0.9f;
    static constexpr std::string_view kStateController = "button";
    static constexpr std::string_view kIconController = "cont_icon";
    static constexpr std::string_view kStyleController = "cont_style";
    static constexpr std::string_view kTitleChild = "title";
    static constexpr std::string_view kIconChild = "icon";
    // Pages of the state controller, by name and by index.
    enum State : int { Up = 0, Down = 1, Over = 2, SelectedOver = 3 };

    Button();

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    // Shown instead of the title while selected (when not empty).
    const std::string& SelectedTitle() const { return selectedTitle_; }
    void SetSelectedTitle(std::string title);
    const std::string& Icon() const { return icon_; }
    void SetIcon(std::string url);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    // 0 positive, 1 negative (clamped).
    int Style() const { return style_; }
    void SetStyle(int style);

    ButtonMode mode = ButtonMode::Common;
    std::string soundUrl;
    float soundVolumeScale = 1;
    // Whether the press shrinks the button.
    bool pressEffect = true;

    bool IsDown() const { return down_; }
    // A click from code: the click event as a tap gives it; with `downEffect`
    // the button shows pressed for a moment first.
    void FireClick(bool downEffect = true);

    TextField* TitleField() const;
    Loader* IconLoader() const;
    Controller* StateController() const;

    void OnConstructed() override;

    static constexpr float kFireClickDownSeconds = 0.1f;

  private:
    void HandleTouchBegin(EventContext& context);
    void HandleTouchEnd(EventContext& context);
    void HandleClick(EventContext& context);
    void Press();
    void Release();
    void PlayClickSound() const;
    void ApplyState();
    void ApplyTitle() const;
    void ApplyIcon() const;
    void ApplyStyle() const;

    std::string title_;
    std::string selectedTitle_;
    std::string icon_;
    int style_ = 0;
    bool selected_ = false;
    bool down_ = false;
    float upScaleX_ = 1;
    float upScaleY_ = 1;
    TweenHandle releaseTimer_;
};

}  // namespace Toolkit
