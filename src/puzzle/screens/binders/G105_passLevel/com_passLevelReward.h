/*
 * Declares the surprise window, whose kBoundMembers table drives the binding of its fields. Each
 * row gives a child number, a name and a kind, plus an item address where the child is a class of
 * this package. OnConstructed reads the rows by position, so table, fields and calls have to
 * change together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// Forward declarations are enough for pointer fields; the source file includes the full types it
// binds.
class Button;
class Graph;
class ProgressBar;
class RichTextField;
class TextField;
}  // namespace Toolkit

namespace UI::G105_passLevel {

// The surprise window: four cards, the progress of opened cards and the bonus chest.
class com_passLevelReward : public Toolkit::Component {
  public:
    // The binder receives this address together with the table, and the class is registered under
    // it.
    static constexpr std::string_view URL = "ui://6ieoq3a3p54s5";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "titleText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "r1", Toolkit::ChildKind::Button,
                                    UI::G105_passLevel::btn_passItem::URL),
        Toolkit::BoundMember::Child(4, "r2", Toolkit::ChildKind::Button,
                                    UI::G105_passLevel::btn_passItem::URL),
        Toolkit::BoundMember::Child(5, "r3", Toolkit::ChildKind::Button,
                                    UI::G105_passLevel::btn_passItem::URL),
        Toolkit::BoundMember::Child(6, "r4", Toolkit::ChildKind::Button,
                                    UI::G105_passLevel::btn_passItem::URL),
        Toolkit::BoundMember::Child(7, "rCenter", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(8, "rewardLevel", Toolkit::ChildKind::ProgressBar),
        Toolkit::BoundMember::Child(9, "rewardValue", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(10, "btn_rewardItem", Toolkit::ChildKind::Button,
                                    UI::G105_passLevel::btn_rewardItem::URL),
        Toolkit::BoundMember::Child(12, "btn_close", Toolkit::ChildKind::Button),
    };

    // Null until OnConstructed has run. These are raw pointers that the class never deletes.
    Toolkit::TextField* titleText = nullptr;
    UI::G105_passLevel::btn_passItem* r1 = nullptr;
    UI::G105_passLevel::btn_passItem* r2 = nullptr;
    UI::G105_passLevel::btn_passItem* r3 = nullptr;
    UI::G105_passLevel::btn_passItem* r4 = nullptr;
    Toolkit::Graph* rCenter = nullptr;
    Toolkit::ProgressBar* rewardLevel = nullptr;
    Toolkit::RichTextField* rewardValue = nullptr;
    // Declaring this field hides the class btn_rewardItem within the window, so code here must use
    // the qualified name for the type.
    UI::G105_passLevel::btn_rewardItem* btn_rewardItem = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_passLevelReward> CreateInstance();

    // Overrides that replace this must still call it, or the fields above stay null.
    void OnConstructed() override;
};

}  // namespace UI::G105_passLevel
