/*
 * Fills the page's list with one item per card received over the UI bus. Start registers the
 * listener and then asks ppCardCtrl for the list; the answer comes back as a payload, and each
 * valid one rebuilds the list from the item template. The content object and the template path
 * have to be in place by then, which ApplyTemplateFields and Awake see to.
 */
#include "money/pages/ppcard/PpCardRedeemTemplate.h"

#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/storage/Resources.h"
#include "money/pages/ppcard/PpCardRedeemItemTemplate.h"
#include "money/roads/PPCardCtrl.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardRedeemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    parts.Read(fields, {"content"});
    itemPrefab = fields.GetString("itemPrefab", std::string(DefaultItemPrefab));
}

void PpCardRedeemTemplate::Awake() {
    BasePpCardTemplate::Awake();
    content = parts.Object(*this, "content");
}

void PpCardRedeemTemplate::Start() {
    BasePpCardTemplate::Start();
    ShowToolbar();
    // Registered before the fetch below, so that an answer sent during that call would still be
    // heard.
    m_listeners.Add<&PpCardRedeemTemplate::UpdateUI_PpCardEnableList>(
        QuorelCore::UICtrlDispatcher::Instance(), ProjectApp::UICtrlMsg::UpdateUI_PpCardEnableList,
        this);
    if (ppCardCtrl != nullptr) {
        ppCardCtrl->FetchPpCardEnableList();
    }
}

void PpCardRedeemTemplate::OnDestroy() {
    // The listener was registered with a raw this, so it has to go before the page does.
    m_listeners.RemoveAll();
    BasePpCardTemplate::OnDestroy();
}

void PpCardRedeemTemplate::UpdateUI_PpCardEnableList(const QuorelCore::Payload& payload) {
    const auto* cards = std::any_cast<std::vector<ProjectApp::Data::PpCardVO>>(&payload);
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing; the current list then stays as it is.
    if (cards == nullptr) {
        LogUtil::LogWarning("[PpCardRedeemTemplate] card list payload is missing or not a list");
        return;
    }
    Engine::SceneObject* parent = content.Get();
    if (parent == nullptr) {
        return;
    }
    // Old items go first, so a repeated message replaces the list instead of adding to it, and an
    // empty vector clears it.
    DestoryChildrens(parent);
    for (const ProjectApp::Data::PpCardVO& card : *cards) {
        Engine::SceneObject* item = Engine::Resources::Instantiate(itemPrefab, parent);
        // The same template serves each card, so the first failure ends the loop.
        if (item == nullptr) {
            LogUtil::LogError("[PpCardRedeemTemplate] item template missing: " + itemPrefab);
            return;
        }
        if (auto* row = item->GetComponent<PpCardRedeemItemTemplate>()) {
            row->SetCard(card);
        }
    }
}

}  // namespace Mm::Scripts::UI::PpCard
