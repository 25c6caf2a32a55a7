/*
 * Creates the bar component and, when the toolkit constructs it, resolves each table entry into a
 * typed pointer.
 */
#include "puzzle/screens/binders/G001_topBar/com_topBar.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G001_topBar {

std::unique_ptr<com_topBar> com_topBar::CreateInstance() {
    return Toolkit::CreateAs<com_topBar>("G001_topBar", "com_topBar");
}

// The base hook runs first, then the binder reads the table by position. Position 0 is btn_brush,
// although its entry says child 8, so inserting or moving an entry means renumbering the calls
// here.
void com_topBar::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_brush = bind.ChildAt<Toolkit::Button>(0);
    btn_hammer = bind.ChildAt<Toolkit::Button>(1);
    // Needs the qualified name, because inside the class plain btn_meteor means the field.
    btn_meteor = bind.ChildAt<UI::G001_topBar::btn_meteor>(2);
    btn_reset = bind.ChildAt<Toolkit::Button>(3);
    groupPropBtn = bind.ChildAt<Toolkit::Group>(4);
    text_target = bind.ChildAt<Toolkit::TextField>(5);
    text_level = bind.ChildAt<Toolkit::TextField>(6);
    text_score = bind.ChildAt<Toolkit::TextField>(7);
    score = bind.ChildAt<Toolkit::TextField>(8);
    text_getScore = bind.ChildAt<Toolkit::TextField>(9);
    btn_gift = bind.ChildAt<UI::G001_topBar::btn_gift>(10);
    com_hintBox = bind.ChildAt<UI::G001_topBar::com_hintBox>(11);
    text_hintLevel = bind.ChildAt<Toolkit::TextField>(12);
    text_hintTarget = bind.ChildAt<Toolkit::TextField>(13);
    tra_getScore = bind.TransitionAt(14);
    tar_hintTarget = bind.TransitionAt(15);
}

}  // namespace UI::G001_topBar
