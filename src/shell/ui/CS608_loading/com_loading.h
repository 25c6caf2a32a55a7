#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/CS608_loading/pb_bar.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS608_loading {

// The start-up loading screen: the server status and the progress bar.
class com_loading : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://9euvtldhd4qv0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_severStatus", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "pb_loading", Toolkit::ChildKind::ProgressBar,
                                    UI::CS608_loading::pb_bar::URL),
    };

    Toolkit::TextField* text_severStatus = nullptr;
    UI::CS608_loading::pb_bar* pb_loading = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_loading> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS608_loading
