#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/C502_wakeUp/btn_needHelp.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Image;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::C502_wakeUp {

// The wake-up screen: the invited friends' figures, their commission list and the
// wake-up, help and invite buttons.
class com_wakeUp : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c502wku0w01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_friendIsNull"),
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "bgListTitle", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(4, "list_friendList", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(5, "btn_invited", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "text_allFriends", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "text_activedNumber", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "text_receivedReward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(9, "text_pendingReward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "btn_free", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(11, "btn_needHelp", Toolkit::ChildKind::Button,
                                    UI::C502_wakeUp::btn_needHelp::URL),
    };

    Toolkit::Controller* cont_friendIsNull = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Image* bgListTitle = nullptr;
    Toolkit::List* list_friendList = nullptr;
    Toolkit::Button* btn_invited = nullptr;
    Toolkit::TextField* text_allFriends = nullptr;
    Toolkit::TextField* text_activedNumber = nullptr;
    Toolkit::TextField* text_receivedReward = nullptr;
    Toolkit::TextField* text_pendingReward = nullptr;
    Toolkit::Button* btn_free = nullptr;
    UI::C502_wakeUp::btn_needHelp* btn_needHelp = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_wakeUp> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C502_wakeUp
