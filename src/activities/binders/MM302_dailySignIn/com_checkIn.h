#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM302_dailySignIn/btn_doubleCoins.h"
#include "activities/binders/MM302_dailySignIn/com_map.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Graph;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM302_dailySignIn {

// The seven-day sign-in window: six day cells, the seventh day, the claim and close buttons.
class com_checkIn : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm302sgnc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_day7"),
        Toolkit::BoundMember::Controller(1, "cont_doubleCollect"),
        Toolkit::BoundMember::Child(1, "startPos", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(2, "com_map", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_map::URL),
        Toolkit::BoundMember::Child(3, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_lastDayReward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "Day7Icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(6, "btn_doubleCoins", Toolkit::ChildKind::Button,
                                    UI::MM302_dailySignIn::btn_doubleCoins::URL),
        Toolkit::BoundMember::Child(7, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_day7 = nullptr;
    Toolkit::Controller* cont_doubleCollect = nullptr;
    Toolkit::Graph* startPos = nullptr;
    UI::MM302_dailySignIn::com_map* com_map = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_lastDayReward = nullptr;
    Toolkit::Loader* Day7Icon = nullptr;
    UI::MM302_dailySignIn::btn_doubleCoins* btn_doubleCoins = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_checkIn> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM302_dailySignIn
