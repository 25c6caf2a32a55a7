/*
 * Describes the bar's layout twice over: as a constexpr table of named entries and as one pointer
 * field for each entry. OnConstructed joins the two by table position, so table, fields and
 * binding calls have to change together. Three children are classes of this package, and their
 * entries also carry the URL of the class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G001_topBar/btn_gift.h"
#include "puzzle/screens/binders/G001_topBar/btn_meteor.h"
#include "puzzle/screens/binders/G001_topBar/com_hintBox.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// Forward declarations are enough for pointer fields; the .cpp includes the full types. The
// package's own component headers are included above because the table reads their URL constants.
class Button;
class Group;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G001_topBar {

// The in-level bar: level, target and score, the four prop buttons, the gift and the intro.
class com_topBar : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cmt2xmnovhkr0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(8, "btn_brush", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "btn_hammer", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(10, "btn_meteor", Toolkit::ChildKind::Button,
                                    UI::G001_topBar::btn_meteor::URL),
        Toolkit::BoundMember::Child(9, "btn_reset", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "groupPropBtn", Toolkit::ChildKind::Group),
        Toolkit::BoundMember::Child(2, "text_target", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "text_level", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_score", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "score", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "text_getScore", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "btn_gift", Toolkit::ChildKind::Button,
                                    UI::G001_topBar::btn_gift::URL),
        Toolkit::BoundMember::Child(12, "com_hintBox", Toolkit::ChildKind::Component,
                                    UI::G001_topBar::com_hintBox::URL),
        Toolkit::BoundMember::Child(13, "text_hintLevel", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(14, "text_hintTarget", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "tra_getScore"),
        Toolkit::BoundMember::Transition(1, "tar_hintTarget"),
    };

    // Null until OnConstructed has run, so nothing may use these fields before that.
    Toolkit::Button* btn_brush = nullptr;
    Toolkit::Button* btn_hammer = nullptr;
    // Qualified because the field has the same name as its class and hides it within this scope.
    UI::G001_topBar::btn_meteor* btn_meteor = nullptr;
    Toolkit::Button* btn_reset = nullptr;
    Toolkit::Group* groupPropBtn = nullptr;
    // Field order follows the table, not the child numbers: text_target is position 5 and child 2,
    // text_level position 6 and child 1.
    Toolkit::TextField* text_target = nullptr;
    Toolkit::TextField* text_level = nullptr;
    Toolkit::TextField* text_score = nullptr;
    // A separate text from text_score: this one is child 4, the other child 3.
    Toolkit::TextField* score = nullptr;
    Toolkit::TextField* text_getScore = nullptr;
    UI::G001_topBar::btn_gift* btn_gift = nullptr;
    UI::G001_topBar::com_hintBox* com_hintBox = nullptr;
    Toolkit::TextField* text_hintLevel = nullptr;
    Toolkit::TextField* text_hintTarget = nullptr;
    // Transitions are numbered apart from children, from 0 again, yet share the table's positions:
    // these two are 14 and 15.
    Toolkit::Transition* tra_getScore = nullptr;
    Toolkit::Transition* tar_hintTarget = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_topBar> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G001_topBar
