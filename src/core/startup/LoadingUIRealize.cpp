/*
 * Finds the progress bar and the status text by child name, so that the inherited methods have
 * widgets to work on, and writes the status at each opening.
 */
#include "core/startup/LoadingUIRealize.h"

#include "toolkit/Component.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"

namespace QuorelCore {

void LoadingUIRealize::OnBind() {
    // The base step sets ui, which the lookups below need.
    LoadingUI::OnBind();
    if (ui == nullptr) {
        return;
    }
    if (Toolkit::Object* status = ui->GetChild("text_severStatus"); status != nullptr) {
        text_severStatus = status->As<Toolkit::TextField>();
    }
    if (Toolkit::Object* bar = ui->GetChild("pb_loading"); bar != nullptr) {
        pb_loading = bar->As<Toolkit::ProgressBar>();
    }
}

void LoadingUIRealize::OnOpen(const Payload& /*arg*/) {
    SetSeverStatus();
}

void LoadingUIRealize::SetLoading(int32_t value) {
    SetLoadingValue(value, 0.3f, Action());
}

}  // namespace QuorelCore
