#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Graph;
class TextField;
}  // namespace Toolkit

namespace UI::D115_interstitialAnim {

// The countdown before an interstitial: a background and the seconds left. Child 1 is the
// package's own decoration and is not bound.
class com_InterstitialAnim : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0ribliv5quvx0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(2, "timeText", Toolkit::ChildKind::Text),
    };

    Toolkit::Graph* bg = nullptr;
    Toolkit::TextField* timeText = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_InterstitialAnim> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::D115_interstitialAnim
