/*
 * Switches the board's input off when the dialog is enabled and back on along each of its closing
 * paths. A tap on okBtn stores the rated flag, asks the current channel to rate and then closes
 * through OnCloseBtnClick. The preferences, the channel and the board hook may each be absent;
 * that step is then skipped and the rest still runs.
 */
#include "shell/templates/RateUsRateNowTemplate.h"

#include "canvas/Button.h"
#include "data/state/PreferencesMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateFields.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

void RateUsRateNowTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_closeBtnPath = fields.GetString("closeBtn", "");
    m_okBtnPath = fields.GetString("okBtn", "");
}

void RateUsRateNowTemplate::Awake() {
    closeBtn = TemplateLink::Get<Canvas::Button>(*this, m_closeBtnPath);
    okBtn = TemplateLink::Get<Canvas::Button>(*this, m_okBtnPath);
    BaseDialog::Awake();
}

void RateUsRateNowTemplate::OnEnable() {
    SetBoardInput(false);
}

void RateUsRateNowTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (Canvas::Button* button = okBtn.Get()) {
        Engine::Ref<RateUsRateNowTemplate> self(this);
        button->onClick.AddListener([self] {
            if (RateUsRateNowTemplate* dialog = self.Get()) {
                dialog->OnOkBtnClick();
            }
        });
    }
}

void RateUsRateNowTemplate::OnOkBtnClick() {
    // The flag is set before the channel is asked and whatever comes of that call, so it records
    // the tap, not a rating given.
    if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        prefs->Set(PreferencesField::hasRateUs, true);
    }
    SetBoardInput(true);
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->rate();
    }
    OnCloseBtnClick();
}

// Destroys the object directly, without BaseDialog::OnCloseBtnClick, so it has to restore the
// board's input itself.
void RateUsRateNowTemplate::Close() {
    SetBoardInput(true);
    Engine::Object::Destroy(GetSceneObject());
}

void RateUsRateNowTemplate::OnCloseBtnClick() {
    // OnOkBtnClick also ends here after restoring the input; setting true twice leaves the same
    // state.
    SetBoardInput(true);
    BaseDialog::OnCloseBtnClick();
}

// Nothing when the card controller, which owns the board's input, is not there.
void RateUsRateNowTemplate::SetBoardInput(bool isOpen) {
    if (QuorelCore::MmPageSeams::setStageEventSystem) {
        QuorelCore::MmPageSeams::setStageEventSystem(isOpen);
    }
}

}  // namespace ProjectApp
