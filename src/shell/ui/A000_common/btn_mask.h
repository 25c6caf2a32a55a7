#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Graph;
}  // namespace Toolkit

namespace UI::A000_common {

// The common package's full-screen mask button: its backdrop.
class btn_mask : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://9gpz896k8igg1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "img_bg", Toolkit::ChildKind::Graph),
    };

    Toolkit::Graph* img_bg = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_mask> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::A000_common
