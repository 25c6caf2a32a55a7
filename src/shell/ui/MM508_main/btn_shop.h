#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM508_main {

// A lobby entry button with the timed mode's page and countdown text.
class btn_shop : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://1n3qo2qigu98d";

    static constexpr std::int32_t IsOver3Day_ = 0;
    std::int32_t m_IsOver3Day_ = IsOver3Day_;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "isOver3Day"),
        Toolkit::BoundMember::Child(2, "timeText", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* isOver3Day = nullptr;
    Toolkit::TextField* timeText = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_shop> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM508_main
