#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Graph;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {

// The phone-points counter: its pictures, value and the end point of flights to it.
class com_phone : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://94fbq9npvmw6z";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "phone", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "iphoneValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "endPos", Toolkit::ChildKind::Graph),
    };

    Toolkit::Image* bg = nullptr;
    Toolkit::Image* phone = nullptr;
    Toolkit::TextField* iphoneValue = nullptr;
    Toolkit::Graph* endPos = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_phone> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
