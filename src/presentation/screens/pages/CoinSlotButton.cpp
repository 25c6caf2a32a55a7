/*
 * Keeps the coin label in step with the cached credit. ApplyTemplateFields supplies the paths,
 * Awake resolves them, and Start looks up the controller, subscribes to Info_Updated and fills the
 * label once; OnDestroy ends the subscription. Both the first fill and later updates go through
 * ShowCachedCoins.
 */
#include "presentation/screens/pages/CoinSlotButton.h"

#include "canvas/Button.h"
#include "canvas/RichText.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "presentation/screens/pages/TemplateLink.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void CoinSlotButton::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_coinsBtnPath = fields.GetString("coinsBtn", "");
    m_coinsTextPath = fields.GetString("coinsText", "");
}

void CoinSlotButton::Awake() {
    if (!m_coinsBtnPath.empty()) {
        coinsBtn = ProjectApp::TemplateLink::Get<Canvas::Button>(*this, m_coinsBtnPath);
    }
    if (!m_coinsTextPath.empty()) {
        coinsText = ProjectApp::TemplateLink::Get<Canvas::RichText>(*this, m_coinsTextPath);
    }
}

void CoinSlotButton::Start() {
    if (ModuleMgr* registry = ModuleMgr::Instance(); registry != nullptr) {
        mmGlobalCtrl = registry->GetCtrl("MmGlobalCtrl");
    }
    Engine::Ref<CoinSlotButton> self(this);
    // Kept in a member because OnDestroy has to hand the same listener back to the bus to remove
    // it.
    m_infoUpdated = Listener<Payload>::FromFunction([self](const Payload& payload) {
        if (CoinSlotButton* slot = self.Get(); slot != nullptr) {
            slot->ShowCachedCoins(payload);
        }
    });
    if (CtrlDispatcher* bus = CtrlDispatcher::Instance(); bus != nullptr) {
        bus->AddListener(ProjectApp::CtrlMsg::Info_Updated, m_infoUpdated);
        m_listening = true;
    }
    if (Canvas::Button* button = coinsBtn.Get(); button != nullptr) {
        // The slot takes the tap so that it does not reach what lies under it.
        button->onClick.AddListener([] {});
    }
    // Shows the credit already cached, so the label need not wait for the next update.
    if (mmGlobalCtrl != nullptr) {
        ShowCachedCoins();
    }
}

void CoinSlotButton::OnDestroy() {
    if (m_listening) {
        if (CtrlDispatcher* bus = CtrlDispatcher::Instance(); bus != nullptr) {
            bus->RemoveListener(ProjectApp::CtrlMsg::Info_Updated, m_infoUpdated);
        }
        m_listening = false;
    }
}

void CoinSlotButton::SetCoins(int64_t coins) {
    if (Canvas::RichText* text = coinsText.Get(); text != nullptr) {
        text->text = TextFormat::Of("{0}", coins);
    }
}

// The payload serves as a signal; the number comes from the cachedCredit hook. Without a
// controller, a hook or a cached value the label keeps its text, whereas a cached 0 is a value and
// is shown.
void CoinSlotButton::ShowCachedCoins(const Payload& /*payload*/) {
    if (mmGlobalCtrl == nullptr || !MmPageSeams::cachedCredit) {
        return;
    }
    if (std::optional<int64_t> credit = MmPageSeams::cachedCredit(); credit.has_value()) {
        SetCoins(*credit);
    }
}

}  // namespace QuorelCore
