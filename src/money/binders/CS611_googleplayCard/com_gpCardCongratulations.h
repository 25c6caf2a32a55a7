#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Graph;
class Image;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::CS611_googleplayCard {

// The Google Play card congratulation: value, claim and no-thanks buttons, the five card pictures
// that fly to the corner loader.
class com_gpCardCongratulations : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs611gpck01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(4, "btn_googleClaim", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_noThanks", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "text_value", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(0, "graph_rain", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(6, "gld_gpCardEndPos", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(7, "img_gpCard1", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(8, "img_gpCard2", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(9, "img_gpCard3", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(10, "img_gpCard4", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(11, "img_gpCard5", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Transition(0, "tra_cashcongratulations"),
    };

    Toolkit::Button* btn_googleClaim = nullptr;
    Toolkit::Button* btn_noThanks = nullptr;
    Toolkit::TextField* text_value = nullptr;
    Toolkit::Graph* graph_rain = nullptr;
    Toolkit::Loader* gld_gpCardEndPos = nullptr;
    Toolkit::Image* img_gpCard1 = nullptr;
    Toolkit::Image* img_gpCard2 = nullptr;
    Toolkit::Image* img_gpCard3 = nullptr;
    Toolkit::Image* img_gpCard4 = nullptr;
    Toolkit::Image* img_gpCard5 = nullptr;
    Toolkit::Transition* tra_cashcongratulations = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gpCardCongratulations> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS611_googleplayCard
