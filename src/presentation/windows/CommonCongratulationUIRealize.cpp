/*
 * Finds the reward window's widgets by their child index in the component, so the numbers must
 * follow the child order in the UI package.
 */
#include "presentation/windows/CommonCongratulationUIRealize.h"

#include "presentation/windows/WindowBinding.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void CommonCongratulationUIRealize::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    gld_reward = WindowBinding::ScreenChildAt<Toolkit::Loader>(*this, 2);
    // Icon and text are children of this line, not of the screen, so both stay null when the line
    // is missing.
    if (auto* line = WindowBinding::ScreenChildAt<Toolkit::Component>(*this, 1); line != nullptr) {
        gld_icon = WindowBinding::ChildAt<Toolkit::Loader>(line, 0);
        text_reward = WindowBinding::ChildAt<Toolkit::TextField>(line, 1);
    }
    text_title = WindowBinding::ScreenChildAt<Toolkit::TextField>(*this, 4);
    btn_close = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 5);
    btn_first = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 6);
    btn_second = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 7);
    tra_open = ui->GetTransitionAt(0);
}

}  // namespace ProjectApp
