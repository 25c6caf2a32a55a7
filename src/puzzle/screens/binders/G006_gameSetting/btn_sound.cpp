/*
 * Builds the sound button and looks up the controller that holds its on and off pages.
 */
#include "puzzle/screens/binders/G006_gameSetting/btn_sound.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::G006_gameSetting {

std::unique_ptr<btn_sound> btn_sound::CreateInstance() {
    return Toolkit::CreateAs<btn_sound>("G006_gameSetting", "btn_sound");
}

void btn_sound::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Row 0 of the table, which names controller number 1.
    cont_switch = bind.ControllerAt(0);
}

}  // namespace UI::G006_gameSetting
