#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// The video chest: the openings held, or the time until the next one.
class btn_videoChest : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "video_chest", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_chestCount", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_video_time", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "adImg", Toolkit::ChildKind::Image),
    };

    Toolkit::TextField* video_chest = nullptr;
    Toolkit::TextField* text_chestCount = nullptr;
    Toolkit::TextField* text_video_time = nullptr;
    Toolkit::Image* adImg = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_videoChest> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
