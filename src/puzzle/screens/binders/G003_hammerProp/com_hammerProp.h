#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G003_hammerProp/com_hammerAni.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::G003_hammerProp {

// The hammer screen.
class com_hammerProp : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://pek403fpv3rb4";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_hammerAni", Toolkit::ChildKind::Component,
                                    UI::G003_hammerProp::com_hammerAni::URL),
    };

    UI::G003_hammerProp::com_hammerAni* com_hammerAni = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_hammerProp> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G003_hammerProp
