/*
 * Shows a button's stored values and press state through optional children and controllers.
 * Setters store a value and call the matching Apply method, which looks its target up by name and
 * does nothing when it is absent; OnConstructed applies everything again, so values set earlier
 * still appear. Touches go through Press and Release, which change the scale and the state page,
 * while clicks change the selection and play the sound.
 */
#include "toolkit/Button.h"

#include <algorithm>

#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace Toolkit {

namespace {

constexpr std::string_view kStatePages[] = {"up", "down", "over", "selectedOver"};

void SelectIfPresent(Controller* controller, int index) {
    // The range check lets a component have fewer pages than the button knows: index 1 on a
    // one-page controller is ignored.
    if (controller != nullptr && index >= 0 && index < controller->PageCount()) {
        controller->SetSelectedIndex(index);
    }
}

}  // namespace

Button::Button() {
    // The whole rectangle takes the press, not only the children drawn on it.
    SetOpaque(true);
    OnTouchBegin().Add(EventHandler::Of<&Button::HandleTouchBegin>(this));
    OnTouchEnd().Add(EventHandler::Of<&Button::HandleTouchEnd>(this));
    OnClick().Add(EventHandler::Of<&Button::HandleClick>(this));
}

void Button::OnConstructed() {
    Component::OnConstructed();
    ApplyTitle();
    ApplyIcon();
    ApplyStyle();
    ApplyState();
}

TextField* Button::TitleField() const {
    Object* child = GetChild(kTitleChild);
    return child != nullptr ? child->As<TextField>() : nullptr;
}

Loader* Button::IconLoader() const {
    Object* child = GetChild(kIconChild);
    return child != nullptr ? child->As<Loader>() : nullptr;
}

Controller* Button::StateController() const {
    return GetController(kStateController);
}

void Button::SetTitle(std::string title) {
    title_ = std::move(title);
    ApplyTitle();
}

void Button::SetSelectedTitle(std::string title) {
    selectedTitle_ = std::move(title);
    ApplyTitle();
}

void Button::SetIcon(std::string url) {
    icon_ = std::move(url);
    ApplyIcon();
}

void Button::SetSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    ApplyTitle();
    ApplyState();
}

void Button::SetStyle(int style) {
    style_ = std::clamp(style, 0, 1);
    ApplyStyle();
}

void Button::ApplyTitle() const {
    if (TextField* field = TitleField(); field != nullptr) {
        field->SetText(selected_ && !selectedTitle_.empty() ? selectedTitle_ : title_);
    }
}

void Button::ApplyIcon() const {
    if (Loader* loader = IconLoader(); loader != nullptr) {
        loader->SetUrl(icon_);
    }
    SelectIfPresent(GetController(kIconController), icon_.empty() ? 1 : 0);
}

void Button::ApplyStyle() const {
    SelectIfPresent(GetController(kStyleController), style_);
}

void Button::ApplyState() {
    Controller* state = StateController();
    if (state == nullptr) {
        return;
    }
    // A selected check or radio button stays on the down page after the finger lifts; a common
    // button shows it only while pressed.
    const State wanted = down_ || (selected_ && mode != ButtonMode::Common) ? Down : Up;
    // Looking up by name first allows the pages to stand in any order. If no page is called
    // "down", index 1 is used.
    const int byName = state->IndexOfPageName(kStatePages[wanted]);
    SelectIfPresent(state, byName >= 0 ? byName : static_cast<int>(wanted));
}

void Button::Press() {
    // A second press must not get through: it would save the shrunk scale as the normal one, and 1
    // would go to 0.9 and then 0.81.
    if (down_) {
        return;
    }
    // If a touch ended a FireClick press early, its timer is still running and would cut this new
    // press short.
    releaseTimer_.Kill();
    down_ = true;
    upScaleX_ = ScaleX();
    upScaleY_ = ScaleY();
    if (pressEffect) {
        SetScale(upScaleX_ * kDownScale, upScaleY_ * kDownScale);
    }
    ApplyState();
}

void Button::Release() {
    if (!down_) {
        return;
    }
    down_ = false;
    if (pressEffect) {
        SetScale(upScaleX_, upScaleY_);
    }
    ApplyState();
}

void Button::HandleTouchBegin(EventContext& /*context*/) {
    Press();
}

void Button::HandleTouchEnd(EventContext& /*context*/) {
    Release();
}

void Button::HandleClick(EventContext& /*context*/) {
    if (mode == ButtonMode::Check) {
        // A check button flips with each click, whereas clicking a selected radio button leaves it
        // selected.
        SetSelected(!selected_);
    } else if (mode == ButtonMode::Radio) {
        SetSelected(true);
    }
    PlayClickSound();
}

void Button::PlayClickSound() const {
    const std::string_view url =
        soundUrl.empty() ? std::string_view(Config::buttonSound) : soundUrl;
    // The two scales multiply: 0.5 and 0.8 play at 0.4, and a zero in either one silences the
    // click.
    const float volume = Config::buttonSoundVolumeScale * soundVolumeScale;
    if (!url.empty() && volume > 0) {
        Config::PlaySound(url, volume);
    }
}

void Button::FireClick(bool downEffect) {
    // When the button is already held, no timer is started and the release is left to the touch
    // end.
    if (downEffect && !down_) {
        Press();
        Tweener* timer = Tweens::DelayedCall(kFireClickDownSeconds);
        // Ignoring the engine time scale lets the button come back up even while that scale is 0.
        timer->SetTarget(this).SetIgnoreEngineTimeScale(true).OnComplete([this] { Release(); });
        releaseTimer_ = timer;
    }
    // Sent without waiting for the timer, so with the down effect the click handlers run while the
    // button is still down.
    DispatchEvent(EventType::Click);
}

}  // namespace Toolkit
