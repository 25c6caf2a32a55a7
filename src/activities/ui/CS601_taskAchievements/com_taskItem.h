#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class ProgressBar;
class TextField;
}  // namespace Toolkit

namespace UI::CS601_taskAchievements {

// One task: its description, progress, reward and claim button.
class com_taskItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://t601tasktitem1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "pb_taskProgress", Toolkit::ChildKind::ProgressBar),
        Toolkit::BoundMember::Child(2, "btn_claim", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "text_taskDescribe", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_taskProgress", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "text_rewardValue", Toolkit::ChildKind::Text),
    };

    Toolkit::ProgressBar* pb_taskProgress = nullptr;
    Toolkit::Button* btn_claim = nullptr;
    Toolkit::TextField* text_taskDescribe = nullptr;
    Toolkit::TextField* text_taskProgress = nullptr;
    Toolkit::TextField* text_rewardValue = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_taskItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS601_taskAchievements
