#pragma once

#include <memory>
#include <string_view>

#include "money/binders/CS611_googleplayCard/com_googleNumber.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Graph;
class Transition;
}  // namespace Toolkit

namespace UI::CS611_googleplayCard {

// The Google Play card total with its exchange button.
class com_gpCardExchange : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs611gpck02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "graph_rain", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(3, "btn_exchange_", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "com_googleNumber_", Toolkit::ChildKind::Component,
                                    UI::CS611_googleplayCard::com_googleNumber::URL),
        Toolkit::BoundMember::Transition(0, "tra_googleExchange"),
    };

    Toolkit::Graph* graph_rain = nullptr;
    Toolkit::Button* btn_exchange_ = nullptr;
    UI::CS611_googleplayCard::com_googleNumber* com_googleNumber_ = nullptr;
    Toolkit::Transition* tra_googleExchange = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gpCardExchange> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS611_googleplayCard
