#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::C505_tips {

// The tip's body: its icon pages, its text and the rise that shows and ends it.
class com_tipContent : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://g7l3moc6anuhn";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "iconCtrl"),
        Toolkit::BoundMember::Child(1, "text_content", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "tra_rise"),
    };

    Toolkit::Controller* iconCtrl = nullptr;
    Toolkit::TextField* text_content = nullptr;
    Toolkit::Transition* tra_rise = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_tipContent> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C505_tips
