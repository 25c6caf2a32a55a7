/*
 * Lists past card cash-outs, one row for each record. Start joins the dispatcher and then asks the
 * controller for the history; the answer comes back as a message, and its handler builds the rows
 * under content from the row prefab. OnDestroy leaves the dispatcher again.
 */
#include "money/pages/ppcard/PpCardBalanceTemplate.h"

#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/storage/Resources.h"
#include "money/common/MmLanguageKey.h"
#include "money/pages/ppcard/PpCardBalanceItemTemplate.h"
#include "money/roads/PPCardCtrl.h"
#include "money/translate/TranslatorTools.h"
#include "net/protocol/S2C_redeem_history.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts::UI::PpCard {

using ProjectApp::Protocol::SpecCoinRecordData;

void PpCardBalanceTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields, {"content", "okBtn", "timeHeader", "giftHeader", "statusHeader", "okLabel"});
    rowPrefab = fields.GetString("rowPrefab", std::string(DefaultRowPrefab));
}

void PpCardBalanceTemplate::Awake() {
    content = parts.Object(*this, "content");
    okBtn = parts.Get<Canvas::Button>(*this, "okBtn");
    timeHeader = parts.Get<Canvas::Text>(*this, "timeHeader");
    giftHeader = parts.Get<Canvas::Text>(*this, "giftHeader");
    statusHeader = parts.Get<Canvas::Text>(*this, "statusHeader");
    okLabel = parts.Get<Canvas::Text>(*this, "okLabel");
    BasePpCardDialog::Awake();
}

void PpCardBalanceTemplate::Start() {
    BasePpCardDialog::Start();
    if (Canvas::Button* button = okBtn.Get()) {
        // The listener holds a Ref and checks it at the click, so it does not rely on a bare
        // pointer to the page.
        Engine::Ref<PpCardBalanceTemplate> self(this);
        button->onClick.AddListener([self] {
            if (PpCardBalanceTemplate* page = self.Get()) {
                page->OnCloseBtnClick();
            }
        });
    }
    // The handler leaves content alone when the history is empty, so children the template brings
    // along have to go here or they would stay on show.
    DestoryChildrens(content.Get());
    // Joined before the fetch below, so that an answer sent during that very call is not missed.
    m_listeners.Add<&PpCardBalanceTemplate::UpdateUI_PpCardRedeemHistory>(
        QuorelCore::UICtrlDispatcher::Instance(),
        ProjectApp::UICtrlMsg::UpdateUI_PpCardRedeemHistory, this);
    if (ppCardCtrl != nullptr) {
        ppCardCtrl->FetchRedeemHistory();
    }
    const std::pair<Canvas::Text*, std::string_view> texts[] = {
        {timeHeader.Get(), MmLanguageKey::Time},
        {giftHeader.Get(), MmLanguageKey::Gift},
        {statusHeader.Get(), MmLanguageKey::Status},
        {okLabel.Get(), MmLanguageKey::Ok}};
    for (const auto& [text, key] : texts) {
        if (text != nullptr) {
            TranslatorTools::Translate(*text, key);
        }
    }
}

void PpCardBalanceTemplate::OnDestroy() {
    m_listeners.RemoveAll();
    BasePpCardDialog::OnDestroy();
}

void PpCardBalanceTemplate::UpdateUI_PpCardRedeemHistory(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null instead of throwing, both for an empty payload and
    // for any type other than exactly this vector.
    const auto* records = std::any_cast<std::vector<SpecCoinRecordData>>(&payload);
    if (records == nullptr) {
        LogUtil::LogError("[PpCardBalanceTemplate] history payload is missing or not a list");
        return;
    }
    if (records->empty()) {
        LogUtil::Log("[PpCardBalanceTemplate] no history records");
        return;
    }
    Engine::SceneObject* parent = content.Get();
    if (parent == nullptr) {
        return;
    }
    // A later answer replaces the rows instead of adding to them: 3 rows followed by a list of 4
    // records leaves 4, not 7.
    DestoryChildrens(parent);
    for (const SpecCoinRecordData& record : *records) {
        Engine::SceneObject* object = Engine::Resources::Instantiate(rowPrefab, parent);
        auto* row = object != nullptr ? object->GetComponent<PpCardBalanceItemTemplate>() : nullptr;
        // Covers a prefab that did not load and one without the row component. All records share
        // the prefab, so the loop ends here instead of logging the same error for each.
        if (row == nullptr) {
            LogUtil::LogError("[PpCardBalanceTemplate] history row template missing: " + rowPrefab);
            return;
        }
        row->SetData(record);
    }
}

}  // namespace Mm::Scripts::UI::PpCard
