/*
 * Maps a value to a grip position and bar width, and pointer drags back to a value. Setters and
 * touch handlers both end in Apply, which places the children from Percent. A touch begin stores
 * the anchors that later moves of the same touch are measured from.
 */
#include "toolkit/Slider.h"

#include <algorithm>
#include <cmath>

namespace Toolkit {

Slider::Slider() {
    SetOpaque(true);
    OnTouchBegin().Add(EventHandler::Of<&Slider::HandleTouchBegin>(this));
    OnTouchMove().Add(EventHandler::Of<&Slider::HandleTouchMove>(this));
    OnTouchEnd().Add(EventHandler::Of<&Slider::HandleTouchEnd>(this));
}

void Slider::OnConstructed() {
    Component::OnConstructed();
    Apply();
}

void Slider::OnSizeChanged() {
    Apply();
}

void Slider::SetMin(double min) {
    min_ = min;
    Apply();
}

void Slider::SetMax(double max) {
    max_ = max;
    Apply();
}

void Slider::SetValue(double value) {
    // NaN would pass through the clamp in Percent and reach the children's geometry. Other values
    // are stored unclamped; Percent limits what is shown.
    value_ = std::isnan(value) ? min_ : value;
    Apply();
}

double Slider::Percent() const {
    const double range = max_ - min_;
    // An empty or reversed range gives 0, which also avoids dividing by zero.
    return range > 0 ? std::clamp((value_ - min_) / range, 0.0, 1.0) : 0.0;
}

float Slider::Track() const {
    const Object* grip = Grip();
    return std::max(0.0f, Width() - (grip != nullptr ? grip->Width() : 0.0f));
}

void Slider::Apply() {
    const auto percent = static_cast<float>(Percent());
    if (Object* grip = Grip(); grip != nullptr) {
        grip->SetX(Track() * percent);
    }
    if (Object* bar = GetChild(kBarChild); bar != nullptr) {
        // Negative means not measured yet: the bar's width is read before the first resize and
        // stands for 100 percent from then on.
        if (barFullWidth_ < 0) {
            barFullWidth_ = bar->Width();
        }
        bar->SetWidth(barFullWidth_ * percent);
    }
}

double Slider::ValueAtGripX(float gripX) const {
    const float track = Track();
    // With a track of 180, a grip at 45 gives a share of 0.25, so 25 in a range of 0 to 100.
    const double share = track > 0 ? std::clamp(gripX / track, 0.0f, 1.0f) : 0.0;
    double value = min_ + share * (max_ - min_);
    if (wholeNumbers) {
        value = std::round(value);
    }
    return value;
}

void Slider::SetByUser(double value) {
    // Moves that round to the current value raise no event.
    if (value == value_) {
        return;
    }
    value_ = value;
    Apply();
    onChanged.Dispatch(*this);
}

void Slider::HandleTouchBegin(EventContext& context) {
    Object* grip = Grip();
    const float x = RootToLocal(context.position).x;
    const bool onGrip =
        grip != nullptr &&
        (context.initiator == grip ||
         (grip->AsComponent() != nullptr && grip->AsComponent()->IsAncestorOf(context.initiator)));
    if (!onGrip) {
        if (!changeOnClick) {
            return;
        }
        // The grip's centre jumps to the press, then the drag goes on from there.
        const float half = grip != nullptr ? grip->Width() * 0.5f : 0.0f;
        SetByUser(ValueAtGripX(x - half));
    }
    dragging_ = true;
    dragTouch_ = context.touchId;
    dragStartX_ = x;
    // Read after SetByUser has moved the grip, so a drag that follows a jump starts at the new
    // place.
    gripStartX_ = grip != nullptr ? grip->X() : x;
}

void Slider::HandleTouchMove(EventContext& context) {
    if (!dragging_ || context.touchId != dragTouch_) {
        return;
    }
    const float x = RootToLocal(context.position).x;
    // Measured from the press rather than the last move, so rounding does not add up.
    SetByUser(ValueAtGripX(gripStartX_ + (x - dragStartX_)));
}

void Slider::HandleTouchEnd(EventContext& context) {
    // Another finger's release leaves the drag running.
    if (context.touchId == dragTouch_) {
        dragging_ = false;
    }
}

}  // namespace Toolkit
