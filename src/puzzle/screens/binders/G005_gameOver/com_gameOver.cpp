/*
 * Creates the game-over window through the toolkit and, in the construction hook, points its two
 * button and four text fields at the built children.
 */
#include "puzzle/screens/binders/G005_gameOver/com_gameOver.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G005_gameOver {

std::unique_ptr<com_gameOver> com_gameOver::CreateInstance() {
    return Toolkit::CreateAs<com_gameOver>("G005_gameOver", "com_gameOver");
}

void com_gameOver::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is a row of kBoundMembers, not a child number: row 0 holds child 5.
    btn_absolutely = bind.ChildAt<Toolkit::Button>(0);
    btn_giveUp = bind.ChildAt<Toolkit::Button>(1);
    text_scores = bind.ChildAt<Toolkit::TextField>(2);
    title = bind.ChildAt<Toolkit::TextField>(3);
    score = bind.ChildAt<Toolkit::TextField>(4);
    desc = bind.ChildAt<Toolkit::TextField>(5);
}

}  // namespace UI::G005_gameOver
