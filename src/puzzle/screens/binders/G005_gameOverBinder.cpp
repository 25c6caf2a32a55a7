/*
 * Registers the game-over window's class, a step that com_gameOver::CreateInstance depends on.
 */
#include "puzzle/screens/binders/G005_gameOverBinder.h"

#include "puzzle/screens/binders/G005_gameOver/com_gameOver.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G005_gameOver {

void G005_gameOverBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_gameOver>();
}

}  // namespace UI::G005_gameOver
