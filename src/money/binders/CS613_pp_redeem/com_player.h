#pragma once

#include <memory>
#include <string_view>

#include "money/binders/CS613_pp_redeem/btn_invite.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// One friend slot: picture, name and the invite button.
class com_player : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk03";

    // Pages of its controllers.
    static constexpr int invite = 0;
    static constexpr int invited = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_player"),
        Toolkit::BoundMember::Child(1, "icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "tv_name", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_invite", Toolkit::ChildKind::Button,
                                    UI::CS613_pp_redeem::btn_invite::URL),
    };

    Toolkit::Controller* cont_player = nullptr;
    Toolkit::Loader* icon = nullptr;
    Toolkit::TextField* tv_name = nullptr;
    UI::CS613_pp_redeem::btn_invite* btn_invite = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_player> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
