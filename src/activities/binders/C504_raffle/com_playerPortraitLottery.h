#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The last winner: picture, flag and name, or no winner yet.
class com_playerPortraitLottery : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_haveWinner"),
        Toolkit::BoundMember::Child(1, "gld_playerPortrait", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "gld_flag", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(3, "text_playerID", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_haveWinner = nullptr;
    Toolkit::Loader* gld_playerPortrait = nullptr;
    Toolkit::Loader* gld_flag = nullptr;
    Toolkit::TextField* text_playerID = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_playerPortraitLottery> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
