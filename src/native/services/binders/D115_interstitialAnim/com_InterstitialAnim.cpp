/*
 * Creates the countdown component from its package and fills its member pointers once the toolkit
 * has constructed it.
 */
#include "native/services/binders/D115_interstitialAnim/com_InterstitialAnim.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::D115_interstitialAnim {

std::unique_ptr<com_InterstitialAnim> com_InterstitialAnim::CreateInstance() {
    return Toolkit::CreateAs<com_InterstitialAnim>("D115_interstitialAnim", "com_InterstitialAnim");
}

void com_InterstitialAnim::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Graph>(0);
    // The number is the position in kBoundMembers, not the child index: entry 1 there stands for
    // child 2.
    timeText = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::D115_interstitialAnim
