/*
 * Builds the congratulation screen as its own class, whose construction hook fills the buttons,
 * value text, graph, loader, five card pictures and transition from kBoundMembers.
 */
#include "money/binders/CS611_googleplayCard/com_gpCardCongratulations.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::CS611_googleplayCard {

std::unique_ptr<com_gpCardCongratulations> com_gpCardCongratulations::CreateInstance() {
    return Toolkit::CreateAs<com_gpCardCongratulations>("CS611_googleplayCard",
                                                        "com_gpCardCongratulations");
}

void com_gpCardCongratulations::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The arguments count table entries, not children: place 0 holds btn_googleClaim, which is
    // child 4, while graph_rain at place 3 is child 0.
    btn_googleClaim = bind.ChildAt<Toolkit::Button>(0);
    btn_noThanks = bind.ChildAt<Toolkit::Button>(1);
    text_value = bind.ChildAt<Toolkit::TextField>(2);
    graph_rain = bind.ChildAt<Toolkit::Graph>(3);
    gld_gpCardEndPos = bind.ChildAt<Toolkit::Loader>(4);
    img_gpCard1 = bind.ChildAt<Toolkit::Image>(5);
    img_gpCard2 = bind.ChildAt<Toolkit::Image>(6);
    img_gpCard3 = bind.ChildAt<Toolkit::Image>(7);
    img_gpCard4 = bind.ChildAt<Toolkit::Image>(8);
    img_gpCard5 = bind.ChildAt<Toolkit::Image>(9);
    // This is place 10 in the table but transition 0 of the component, since transitions are
    // numbered apart from children.
    tra_cashcongratulations = bind.TransitionAt(10);
}

}  // namespace UI::CS611_googleplayCard
