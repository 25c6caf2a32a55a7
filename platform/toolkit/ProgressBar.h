#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Tweener.h"

namespace Toolkit {

// What a progress bar's title shows.
enum class ProgressTitleType : std::uint8_t {
    Percent,      // "40%" (rounded down)
    ValueAndMax,  // "40/100"
    Value,        // "40"
    Max,          // "100"
};

// A bar between min and max: the child "bar" is as wide as the value's share
// of its full width (a partly filled image takes the share as its fill
// amount instead) and the child text field "title" shows the value. Children
// named as bar followers (a marker riding the bar) stay centred on its end.
class ProgressBar : public Component {
  public:
    static constexpr std::string_view kBarChild = "bar";
    static constexpr std::string_view kTitleChild = "title";

    double Min() const { return min_; }
    void SetMin(double min);
    double Max() const { return max_; }
    void SetMax(double max);
    double Value() const { return value_; }
    // Stops a running value tween.
    void SetValue(double value);
    ProgressTitleType TitleType() const { return titleType_; }
    void SetTitleType(ProgressTitleType type);

    // Moves the bar to `value` over `duration` seconds; Value() is the target
    // at once. Returns the tween (null when it had no duration).
    Tweener* TweenValue(double value, float duration);
    // Shows `value` without changing Value() (what a tween draws each frame).
    void Update(double value);
    // The child of this id (a marker) is kept centred on the end of the filled bar.
    void AddBarFollower(std::string id);

    // The share of the bar the shown value fills, in [0, 1].
    double ShownPercent() const { return shownPercent_; }

    void OnConstructed() override;

  protected:
    void OnSizeChanged() override;

  private:
    void MeasureBar();
    // Children marked to follow the bar are centred on the end of its filled part.
    void PlaceMarkers(const Object& bar);
    std::string TitleText(double value) const;

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    double shown_ = 0;
    double shownPercent_ = 0;
    float barFullWidth_ = -1;
    float widthAtMeasure_ = 0;
    ProgressTitleType titleType_ = ProgressTitleType::Percent;
    std::vector<std::string> followerIds_;
    TweenHandle tween_;
};

}  // namespace Toolkit
