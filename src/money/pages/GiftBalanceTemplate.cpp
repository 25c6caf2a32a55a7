/*
 * Lists the player's gift records in a dialog. Start subscribes to the balance message and then
 * asks BalanceCtrl for the records; their arrival on the bus rebuilds the rows, each filled by
 * GiftBalanceItemTemplate.
 */
#include "money/pages/GiftBalanceTemplate.h"

#include <vector>

#include "canvas/Button.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "money/model/BalanceCtrl.h"
#include "money/pages/GiftBalanceItemTemplate.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void GiftBalanceTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "okBtn", "listContent"});
    itemTemplate = fields.GetString("itemTemplate", std::string(DefaultItem));
}

void GiftBalanceTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    okBtn = m_parts.Get<Canvas::Button>(*this, "okBtn");
    listContent = m_parts.Object(*this, "listContent");
    // closeBtn belongs to the base class, so it is filled before the base's Awake runs.
    BaseDialog::Awake();
}

void GiftBalanceTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (Canvas::Button* button = okBtn.Get()) {
        // The handler holds a Ref, not this, so a click after the dialog is gone does nothing.
        Engine::Ref<GiftBalanceTemplate> self(this);
        button->onClick.AddListener([self] {
            if (GiftBalanceTemplate* dialog = self.Get()) {
                dialog->OnCloseBtnClick();
            }
        });
    }
    // Subscribed before the fetch below, so an answer sent during that call is not missed.
    m_listeners.Add<&GiftBalanceTemplate::OnUpdateUI_GiftBalance>(
        QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_GiftBalance, this);
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        balanceCtrl = dynamic_cast<BalanceCtrl*>(registry->GetCtrl("BalanceCtrl"));
    }
    if (balanceCtrl != nullptr) {
        balanceCtrl->FetchGiftsListBalance();
    }
}

void GiftBalanceTemplate::OnDestroy() {
    BaseDialog::OnDestroy();
    m_listeners.RemoveAll();
}

void GiftBalanceTemplate::OnUpdateUI_GiftBalance(const QuorelCore::Payload& payload) {
    // The payload must hold the vector itself; a pointer to one fails the cast. Wrong type and
    // empty list take the same exit, which leaves the present rows standing.
    const auto* records = std::any_cast<std::vector<Protocol::GiftRecordData>>(&payload);
    if (records == nullptr || records->empty()) {
        LogUtil::LogError(BadGiftRecords);
        return;
    }
    Engine::SceneObject* parent = listContent.Get();
    DestoryChildrens(parent);
    if (parent == nullptr) {
        return;
    }
    for (const Protocol::GiftRecordData& record : *records) {
        Engine::SceneObject* row = Engine::Resources::Instantiate(itemTemplate, parent);
        if (auto* item = row != nullptr ? row->GetComponent<GiftBalanceItemTemplate>() : nullptr) {
            // The record is lent for this call only, as it lives in the payload.
            item->setData(&record);
        }
    }
}

}  // namespace ProjectApp
