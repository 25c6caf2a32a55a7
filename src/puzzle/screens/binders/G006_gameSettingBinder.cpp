/*
 * Registers both settings classes, so that the window and the sound button nested in it can be
 * built as their own types.
 */
#include "puzzle/screens/binders/G006_gameSettingBinder.h"

#include "puzzle/screens/binders/G006_gameSetting/btn_sound.h"
#include "puzzle/screens/binders/G006_gameSetting/com_gameSetting.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G006_gameSetting {

void G006_gameSettingBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_gameSetting>();
    Toolkit::ObjectFactory::Bind<btn_sound>();
}

}  // namespace UI::G006_gameSetting
