#pragma once

#include "toolkit/Component.h"
#include "toolkit/Signal.h"

namespace Toolkit {

// A horizontal value picker between min and max: the child "grip" is dragged
// along the slider's width, the child "bar" (when present) is as wide as the
// value's share, and a press elsewhere on the slider moves the grip there.
// `onChanged` fires for changes the user makes, not for SetValue.
class Slider : public Component {
  public:
    static constexpr std::string_view kGripChild = "grip";
    static constexpr std::string_view kBarChild = "bar";

    Slider();

    double Min() const { return min_; }
    void SetMin(double min);
    double Max() const { return max_; }
    void SetMax(double max);
    double Value() const { return value_; }
    void SetValue(double value);
    // Values are rounded to whole numbers.
    bool wholeNumbers = false;
    // A press on the track (not the grip) moves the value there.
    bool changeOnClick = true;

    Signal<Slider&> onChanged;

    // The value's share of the range, in [0, 1].
    double Percent() const;
    bool IsDragging() const { return dragging_; }

    void OnConstructed() override;

  protected:
    void OnSizeChanged() override;

  private:
    Object* Grip() const { return GetChild(kGripChild); }
    float Track() const;
    void Apply();
    void SetByUser(double value);
    double ValueAtGripX(float gripX) const;
    void HandleTouchBegin(EventContext& context);
    void HandleTouchMove(EventContext& context);
    void HandleTouchEnd(EventContext& context);

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    float barFullWidth_ = -1;
    bool dragging_ = false;
    int dragTouch_ = 0;
    float dragStartX_ = 0;
    float gripStartX_ = 0;
};

}  // namespace Toolkit
