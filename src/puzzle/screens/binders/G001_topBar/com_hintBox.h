#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::G001_topBar {

// The hint of the prop in use.
class com_hintBox : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cmt2xmnovsxfe";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_content", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_content = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_hintBox> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G001_topBar
