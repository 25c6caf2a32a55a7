/*
 * Sends the player on to one of two follow-up dialogs by the rating on the bar. Awake resolves the
 * buttons and the bar from the template's paths, Start attaches the tap, and OnOkBtnClick reads
 * the bar, closes this dialog and opens the next.
 */
#include "shell/templates/RateUsTemplate.h"

#include "canvas/Button.h"
#include "engine/scene/TemplateFields.h"
#include "shell/templates/RatingBar.h"
#include "shell/templates/TemplateDialogSeams.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

namespace {

// From this rating on the player is sent to the store.
constexpr int32_t StoreFrom = 4;

}  // namespace

void RateUsTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_closeBtnPath = fields.GetString("closeBtn", "");
    m_okBtnPath = fields.GetString("okBtn", "");
    m_ratingBarPath = fields.GetString("ratingBar", "");
}

void RateUsTemplate::Awake() {
    closeBtn = TemplateLink::Get<Canvas::Button>(*this, m_closeBtnPath);
    okBtn = TemplateLink::Get<Canvas::Button>(*this, m_okBtnPath);
    ratingBar = TemplateLink::Get<RatingBar>(*this, m_ratingBarPath);
    BaseDialog::Awake();
}

void RateUsTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (Canvas::Button* button = okBtn.Get()) {
        Engine::Ref<RateUsTemplate> self(this);
        button->onClick.AddListener([self] {
            if (RateUsTemplate* dialog = self.Get()) {
                dialog->OnOkBtnClick();
            }
        });
    }
}

// A dialog without its rating bar counts as all stars given.
void RateUsTemplate::OnOkBtnClick() {
    const RatingBar* bar = ratingBar.Get();
    // A rating of 4 gives 4 >= 4 and leads to RateNowPrefab; 3 leads to FeedbackPrefab. The choice
    // is made before closing, so nothing of the dialog or its bar is read afterwards.
    const bool toStore = bar == nullptr || bar->curRating >= StoreFrom;
    OnCloseBtnClick();
    TemplateDialogSeams::OpenTemplate(toStore ? RateNowPrefab : FeedbackPrefab);
}

}  // namespace ProjectApp
