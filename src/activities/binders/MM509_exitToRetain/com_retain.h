#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM509_exitToRetain/com_have_risk.h"
#include "activities/binders/MM509_exitToRetain/com_without_risk.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {

// The exit popup: one of its two variants by the controller.
class com_retain : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm509etrc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_risk"),
        Toolkit::BoundMember::Child(1, "com_without_risk", Toolkit::ChildKind::Component,
                                    UI::MM509_exitToRetain::com_without_risk::URL),
        Toolkit::BoundMember::Child(2, "com_have_risk", Toolkit::ChildKind::Component,
                                    UI::MM509_exitToRetain::com_have_risk::URL),
    };

    Toolkit::Controller* cont_risk = nullptr;
    UI::MM509_exitToRetain::com_without_risk* com_without_risk = nullptr;
    UI::MM509_exitToRetain::com_have_risk* com_have_risk = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_retain> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM509_exitToRetain
