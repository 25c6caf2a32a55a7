/*
 * Shows a value between a minimum and a maximum as the width or fill amount of a child bar, with
 * an optional title text. The setters and the tween all end in Update, which works out the share,
 * writes the title, sizes the bar and then places the followers. value_ is the target and shown_
 * is what is drawn, so the two differ while a tween runs. The bar's full width has to be measured
 * before Update first shrinks it; -1 marks it as not measured.
 */
#include "toolkit/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/Image.h"
#include "toolkit/TextField.h"

namespace Toolkit {

namespace {

std::string Whole(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

void ProgressBar::OnConstructed() {
    Component::OnConstructed();
    // A value given while the content was built has already measured the bar
    // and shrunk it: measuring again would take the shrunk width as the full one.
    if (barFullWidth_ < 0) {
        MeasureBar();
    }
    Update(value_);
}

void ProgressBar::MeasureBar() {
    Object* bar = GetChild(kBarChild);
    barFullWidth_ = bar != nullptr ? bar->Width() : -1;
    widthAtMeasure_ = Width();
}

void ProgressBar::OnSizeChanged() {
    // The bar's full width grows and shrinks with the progress bar.
    if (barFullWidth_ >= 0 && widthAtMeasure_ > 0) {
        // Adds the difference instead of scaling, so the margin around the bar stays: a bar of 200
        // in a width of 220 becomes 280 at a width of 300.
        barFullWidth_ += Width() - widthAtMeasure_;
        widthAtMeasure_ = Width();
        Update(shown_);
    }
}

void ProgressBar::SetMin(double min) {
    min_ = min;
    Update(shown_);
}

void ProgressBar::SetMax(double max) {
    max_ = max;
    Update(shown_);
}

void ProgressBar::SetValue(double value) {
    // Killed first, or the running tween's next frame would draw over the new value.
    tween_.Kill();
    value_ = value;
    Update(value);
}

void ProgressBar::SetTitleType(ProgressTitleType type) {
    titleType_ = type;
    Update(shown_);
}

Tweener* ProgressBar::TweenValue(double value, float duration) {
    tween_.Kill();
    // Starts from what is drawn, so a tween that replaces a running one goes on without a jump.
    const double from = shown_;
    value_ = value;
    // Negated so that a NaN duration also takes the immediate path.
    if (!(duration > 0)) {
        Update(value);
        return nullptr;
    }
    Tweener* t = Tweens::To(static_cast<float>(from), static_cast<float>(value), duration);
    t->SetTarget(this).SetEase(Tween::Ease::Linear).OnUpdate([this](Tweener& tw) {
        Update(tw.Value());
    });
    // The last frame lands on the exact value, not its float.
    t->OnComplete([this, value] { Update(value); });
    tween_ = t;
    return t;
}

std::string ProgressBar::TitleText(double value) const {
    switch (titleType_) {
        case ProgressTitleType::Percent:
            // The small addend makes up for binary rounding: 0.29 * 100 comes out just below 29
            // and would read "28%".
            return std::to_string(static_cast<long long>(std::floor(shownPercent_ * 100 + 1e-9))) +
                   "%";
        case ProgressTitleType::ValueAndMax:
            return Whole(value) + "/" + Whole(max_);
        case ProgressTitleType::Value:
            return Whole(value);
        case ProgressTitleType::Max:
            return Whole(max_);
    }
    return {};
}

void ProgressBar::Update(double value) {
    if (std::isnan(value)) {
        value = min_;
    }
    shown_ = value;
    const double range = max_ - min_;
    // An empty or reversed range gives 0 instead of a division by zero. From 20 to 120, a value of
    // 45 gives 0.25. Just the share is clamped: the title still gets a value outside the range as
    // it is.
    shownPercent_ = range > 0 ? std::clamp((value - min_) / range, 0.0, 1.0) : 0.0;
    if (Object* child = GetChild(kTitleChild); child != nullptr) {
        if (TextField* title = child->As<TextField>(); title != nullptr) {
            title->SetText(TitleText(value));
        }
    }
    Object* bar = GetChild(kBarChild);
    if (bar == nullptr) {
        return;
    }
    if (barFullWidth_ < 0) {
        MeasureBar();  // built in code, without the construction hook
    }
    if (Image* image = bar->As<Image>();
        image != nullptr && image->GetFillMethod() != FillMethod::None) {
        image->SetFillAmount(static_cast<float>(shownPercent_));
    } else if (barFullWidth_ >= 0) {
        bar->SetWidth(static_cast<float>(barFullWidth_ * shownPercent_));
    }
    PlaceMarkers(*bar);
}

void ProgressBar::PlaceMarkers(const Object& bar) {
    if (barFullWidth_ < 0) {
        return;
    }
    // Taken from the share, since a filled image keeps its full width. With the bar at 10, a full
    // width of 200 and a share of 0.25 the end is 60, and a marker 20 wide goes to 50.
    const float end = bar.X() + static_cast<float>(barFullWidth_ * shownPercent_);
    for (const std::string& id : followerIds_) {
        if (Object* child = GetChildById(id); child != nullptr) {
            child->SetX(end - child->Width() * 0.5f);
        }
    }
}

void ProgressBar::AddBarFollower(std::string id) {
    followerIds_.push_back(std::move(id));
    if (Object* bar = GetChild(kBarChild); bar != nullptr) {
        PlaceMarkers(*bar);
    }
}

}  // namespace Toolkit
