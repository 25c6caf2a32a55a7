#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Image;
class RichTextField;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// One day of the event sign-in.
class com_christmasSignItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "finishSign"),
        Toolkit::BoundMember::Child(1, "dayText", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(3, "rewardText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "finishiImg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Transition(0, "signAnima"),
    };

    Toolkit::Controller* finishSign = nullptr;
    Toolkit::RichTextField* dayText = nullptr;
    Toolkit::TextField* rewardText = nullptr;
    Toolkit::Image* finishiImg = nullptr;
    Toolkit::Transition* signAnima = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_christmasSignItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
