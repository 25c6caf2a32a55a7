#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::MM508_main {

// The lucky spin's entry button and its idle animation.
class btn_spin : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://1n3qo2qigu98c";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_spin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM508_main
