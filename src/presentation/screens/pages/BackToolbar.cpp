/*
 * Connects the toolbar's parts to the page that owns it. ApplyTemplateFields stores the paths,
 * Awake resolves them to references, and Start hooks up the back button, so they have to run in
 * that order. A tap ends in the action given to SetBackAction, while the setters pass values on to
 * the parts that were found.
 */
#include "presentation/screens/pages/BackToolbar.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/CoinSlotButton.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "presentation/screens/pages/TemplateLink.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void BackToolbar::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_backBtnPath = fields.GetString("backBtn", "");
    m_coinSlotPath = fields.GetString("coinSlotButton", "");
    m_giftCardPath = fields.GetString("giftCardButton", "");
}

void BackToolbar::Awake() {
    // A part without a path keeps its empty reference, and the code that uses it then does
    // nothing.
    if (!m_backBtnPath.empty()) {
        backBtn = ProjectApp::TemplateLink::Get<Canvas::Button>(*this, m_backBtnPath);
    }
    if (!m_coinSlotPath.empty()) {
        coinSlotButton = ProjectApp::TemplateLink::Get<CoinSlotButton>(*this, m_coinSlotPath);
    }
    if (!m_giftCardPath.empty()) {
        giftCardButton = ProjectApp::TemplateLink::Get<Canvas::Text>(*this, m_giftCardPath);
    }
}

void BackToolbar::Start() {
    if (Canvas::Button* button = backBtn.Get(); button != nullptr) {
        // The listener holds a Ref instead of a bare this, so a click that arrives after the
        // toolbar is gone is ignored.
        Engine::Ref<BackToolbar> self(this);
        button->onClick.AddListener([self] {
            if (BackToolbar* toolbar = self.Get(); toolbar != nullptr) {
                toolbar->OnBackBtnClick();
            }
        });
    }
}

void BackToolbar::OnBackBtnClick() {
    if (MmPageSeams::setStageEventSystem) {
        MmPageSeams::setStageEventSystem(true);
    }
    if (CtrlDispatcher* bus = CtrlDispatcher::Instance(); bus != nullptr) {
        bus->Dispatch(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
    }
    if (m_backAction) {
        // Runs from a copy, because the action may replace m_backAction or finish the page that
        // holds this toolbar. It comes last so that the input switch and the message have gone out
        // by then.
        std::function<void()> action = m_backAction;
        action();
    }
}

void BackToolbar::SetCoins(int32_t coins) {
    if (CoinSlotButton* slot = coinSlotButton.Get(); slot != nullptr) {
        slot->SetCoins(coins);
    }
}

void BackToolbar::SetPpCardValues(float value) {
    if (Canvas::Text* text = giftCardButton.Get(); text != nullptr) {
        text->text = TextFormat::Of("Rp{0}", value);
    }
}

}  // namespace QuorelCore
