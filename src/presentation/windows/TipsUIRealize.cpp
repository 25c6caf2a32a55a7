/*
 * Finds the tip's parts by their index in the package; TipsUI skips those left null.
 */
#include "presentation/windows/TipsUIRealize.h"

#include "presentation/windows/WindowBinding.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void TipsUIRealize::OnBind() {
    ui = baseUI;
    auto* body = WindowBinding::ScreenChildAt<Toolkit::Component>(*this, 0);
    if (body == nullptr) {
        // Text, icon pages and rise then keep their null defaults from TipsUI.
        return;
    }
    iconCtrl = body->GetControllerAt(0);
    text_content = WindowBinding::ChildAt<Toolkit::TextField>(body, 1);
    tra_rise = body->GetTransitionAt(0);
}

}  // namespace ProjectApp
