/*
 * Builds the exchange screen as its own class and binds its graph, button, nested total plate and
 * transition in the construction hook.
 */
#include "money/binders/CS611_googleplayCard/com_gpCardExchange.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::CS611_googleplayCard {

std::unique_ptr<com_gpCardExchange> com_gpCardExchange::CreateInstance() {
    return Toolkit::CreateAs<com_gpCardExchange>("CS611_googleplayCard", "com_gpCardExchange");
}

void com_gpCardExchange::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    graph_rain = bind.ChildAt<Toolkit::Graph>(0);
    btn_exchange_ = bind.ChildAt<Toolkit::Button>(1);
    // Place 2 holds child 4, and its entry carries com_googleNumber's URL; the plate's class has
    // to be registered for the child to be of this type.
    com_googleNumber_ = bind.ChildAt<UI::CS611_googleplayCard::com_googleNumber>(2);
    tra_googleExchange = bind.TransitionAt(3);
}

}  // namespace UI::CS611_googleplayCard
