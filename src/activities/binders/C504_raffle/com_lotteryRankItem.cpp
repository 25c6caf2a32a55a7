/*
 * Creates one row for a past draw and binds its four text fields and two loaders through the
 * kBoundMembers table.
 */
#include "activities/binders/C504_raffle/com_lotteryRankItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_lotteryRankItem> com_lotteryRankItem::CreateInstance() {
    return Toolkit::CreateAs<com_lotteryRankItem>("C504_raffle", "com_lotteryRankItem");
}

void com_lotteryRankItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions 0 to 5 are one below the declared child indexes 1 to 6; text_days, for example, is
    // position 5 and Child(6).
    text_ticket = bind.ChildAt<Toolkit::TextField>(0);
    text_lottey = bind.ChildAt<Toolkit::TextField>(1);
    gld_head = bind.ChildAt<Toolkit::Loader>(2);
    text_playerName = bind.ChildAt<Toolkit::TextField>(3);
    gld_country = bind.ChildAt<Toolkit::Loader>(4);
    text_days = bind.ChildAt<Toolkit::TextField>(5);
}

}  // namespace UI::C504_raffle
