#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "money/binders/MM512_PaypleRedeem/videoSlider.h"

namespace Toolkit {
class Controller;
class Group;
class Image;
class RichTextField;
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// One order of the list: its amount, state, countdown and video progress.
class btn_redeem : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc02";

    // Page numbers of its controllers.
    static constexpr int paypleNormal = 0;
    static constexpr int paypleRedeem = 1;
    static constexpr int amazonNormal = 2;
    static constexpr int amazonRedeem = 3;
    static constexpr int Processing = 0;
    static constexpr int Pending = 1;
    static constexpr int Succeed = 2;
    static constexpr int Button_up = 0;
    static constexpr int Button_down = 1;
    static constexpr int Button_over = 2;
    static constexpr int Button_selectedOver = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "iconType"),
        Toolkit::BoundMember::Controller(1, "finishTask"),
        Toolkit::BoundMember::Child(0, "icon_money", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "paypleValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "kuang", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(3, "redeemValue", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(4, "normal", Toolkit::ChildKind::Group),
        Toolkit::BoundMember::Child(5, "img_cai", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(6, "state", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "videoSlider", Toolkit::ChildKind::ProgressBar, "ui://mm512pprc03"),
        Toolkit::BoundMember::Child(8, "paypleDesc", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(9, "timeValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "time", Toolkit::ChildKind::Group),
        Toolkit::BoundMember::Child(11, "pendingTime", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(12, "pending", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(13, "complate", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(14, "redeem", Toolkit::ChildKind::Group),
    };

    Toolkit::Controller* iconType = nullptr;
    Toolkit::Controller* finishTask = nullptr;
    Toolkit::Image* icon_money = nullptr;
    Toolkit::TextField* paypleValue = nullptr;
    Toolkit::Image* kuang = nullptr;
    Toolkit::RichTextField* redeemValue = nullptr;
    Toolkit::Group* normal = nullptr;
    Toolkit::Image* img_cai = nullptr;
    Toolkit::TextField* state = nullptr;
    ::UI::MM512_PaypleRedeem::videoSlider* videoSlider = nullptr;
    Toolkit::RichTextField* paypleDesc = nullptr;
    Toolkit::TextField* timeValue = nullptr;
    Toolkit::Group* time = nullptr;
    Toolkit::TextField* pendingTime = nullptr;
    Toolkit::TextField* pending = nullptr;
    Toolkit::TextField* complate = nullptr;
    Toolkit::Group* redeem = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_redeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
