/*
 * Runs the page that lists a card's conditions and starts its cash-out. SetCard stores the card
 * and builds one row per configured task; OnCashOutClick walks those rows and either flashes an
 * unmet one, whose end callback opens the tips page, or asks ppCardCtrl about the stock. The
 * answer returns over the UI bus to UpdateUI_PpCardInventoryStatus, which opens the confirm page
 * or the wait page and then closes this one.
 */
#include "money/pages/ppcard/PpCardTaskTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/storage/Resources.h"
#include "money/common/MmLanguageKey.h"
#include "money/pages/ppcard/PpCardConfirmInfoTemplate.h"
#include "money/pages/ppcard/PpCardPageTools.h"
#include "money/pages/ppcard/PpCardTaskItemTemplate.h"
#include "money/pages/ppcard/PpCardTaskLists.h"
#include "money/pages/ppcard/PpCardTipsTemplate.h"
#include "money/roads/PPCardCtrl.h"
#include "money/translate/TranslatorTools.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts::UI::PpCard {

using QuorelCore::MmTemplatePathConst;

void PpCardTaskTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields, {"balanceBtn", "tipsBtn", "cashOutBtn", "content", "descText"});
    PpCardFace::Read(parts, fields);
    // A template that leaves this field out gets the default row.
    rowPrefab = fields.GetString("rowPrefab", std::string(DefaultRowPrefab));
}

void PpCardTaskTemplate::Awake() {
    balanceBtn = parts.Get<Canvas::Button>(*this, "balanceBtn");
    tipsBtn = parts.Get<Canvas::Button>(*this, "tipsBtn");
    cashOutBtn = parts.Get<Canvas::Button>(*this, "cashOutBtn");
    content = parts.Object(*this, "content");
    descText = parts.Get<Canvas::Text>(*this, "descText");
    // The face finds its objects through the same parts, whose paths were read in
    // ApplyTemplateFields, so that method has to run before Awake.
    face.Resolve(*this, parts);
    BasePpCardDialog::Awake();
}

void PpCardTaskTemplate::Start() {
    BasePpCardDialog::Start();
    m_listeners.Add<&PpCardTaskTemplate::UpdateUI_PpCardInventoryStatus>(
        QuorelCore::UICtrlDispatcher::Instance(),
        ProjectApp::UICtrlMsg::UpdateUI_PpCardInventoryStatus, this);
    Engine::Ref<PpCardTaskTemplate> self(this);
    // Shared by the three buttons; a missing one is skipped. The stored listener copies self and
    // the handler, because this lambda and the local self it refers to end with Start.
    const auto bind = [&self](Canvas::Button* button, void (PpCardTaskTemplate::*handler)()) {
        if (button != nullptr) {
            button->onClick.AddListener([self, handler] {
                if (PpCardTaskTemplate* page = self.Get()) {
                    (page->*handler)();
                }
            });
        }
    };
    bind(balanceBtn.Get(), &PpCardTaskTemplate::OnBalanceClick);
    bind(tipsBtn.Get(), &PpCardTaskTemplate::OnTipsClick);
    bind(cashOutBtn.Get(), &PpCardTaskTemplate::OnCashOutClick);
    if (Canvas::Text* text = descText.Get()) {
        TranslatorTools::Translate(*text, MmLanguageKey::Delivered_in_72_hrs);
    }
}

void PpCardTaskTemplate::OnDestroy() {
    // Start registered a raw this, so the listener is removed before the base teardown.
    m_listeners.RemoveAll();
    BasePpCardDialog::OnDestroy();
}

// Replaces the card and rebuilds its rows, so it can be called again for another card. It needs
// the content object that Awake resolves. The card is stored before that check, so the tips page
// can still be filled when no rows could be built.
void PpCardTaskTemplate::SetCard(const ProjectApp::Data::PpCardVO& value) {
    ClearRows();
    card = value;
    Engine::SceneObject* parent = content.Get();
    if (parent == nullptr) {
        LogUtil::LogWarning("[PpCardTaskTemplate] the task list has no content");
        return;
    }
    Engine::Ref<PpCardTaskTemplate> self(this);
    for (const PpCardTaskItemData& task : PpCardTaskLists::Config().CustomTaskListData(value)) {
        Engine::SceneObject* object = Engine::Resources::Instantiate(rowPrefab, parent);
        auto* row = object != nullptr ? object->GetComponent<PpCardTaskItemTemplate>() : nullptr;
        // Covers both a template that gives no object and one whose object lacks the row
        // component. Rows already built stay in the list.
        if (row == nullptr) {
            LogUtil::LogError("[PpCardTaskTemplate] task row template missing: " + rowPrefab);
            return;
        }
        // The row keeps this callback, so it holds the page by Ref and does nothing once the page
        // is gone.
        row->TipsEndCallback = [self] {
            if (PpCardTaskTemplate* page = self.Get()) {
                page->OnTipsClick();
            }
        };
        row->SetText(task.Title);
        row->SetCompleteStatus(task.IsComplete);
        rows.emplace_back(row);
    }
}

void PpCardTaskTemplate::SetPicture(bool isPpk, const std::string& text) {
    face.Show(isPpk, text);
}

void PpCardTaskTemplate::OnCashOutClick() {
    // With no rows the loop below would find nothing unmet and let the request through, so an
    // empty list is refused here.
    if (rows.empty()) {
        LogUtil::LogError("[PpCardTaskTemplate] no task rows to check");
        return;
    }
    for (const Engine::Ref<PpCardTaskItemTemplate>& ref : rows) {
        PpCardTaskItemTemplate* row = ref.Get();
        // Only the first unmet row flashes: with statuses true, false, false the second row
        // flashes and the third is not looked at. No stock request is sent in that case.
        if (row != nullptr && !row->completeStatus) {
            row->Flash();
            return;
        }
    }
    // The card is empty until SetCard has run. The result does not come back from this call but as
    // a bus message.
    if (ppCardCtrl != nullptr && card.has_value()) {
        ppCardCtrl->FetchPpCardInventoryStatus(*card);
    }
}

void PpCardTaskTemplate::OnBalanceClick() {
    ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardBalancePrefab);
}

// Reached from the tips button and from the end of a row's flash. The tips page opens even when no
// card is set; it is then left unfilled.
void PpCardTaskTemplate::OnTipsClick() {
    auto* tips = PpCardPageTools::Open<PpCardTipsTemplate>(MmTemplatePathConst::PpCardTipsPrefab);
    if (tips != nullptr && card.has_value()) {
        tips->SetCard(*card);
    }
}

void PpCardTaskTemplate::UpdateUI_PpCardInventoryStatus(const QuorelCore::Payload& payload) {
    const bool* canCashOut = std::any_cast<bool>(&payload);
    // An answer of another type, or one that comes before SetCard, changes nothing and leaves the
    // page open.
    if (canCashOut == nullptr || !card.has_value()) {
        LogUtil::LogWarning("[PpCardTaskTemplate] inventory status payload is missing");
        return;
    }
    if (*canCashOut) {
        auto* confirm = PpCardPageTools::Open<PpCardConfirmInfoTemplate>(
            MmTemplatePathConst::PpCardConfirmInfoPrefab);
        if (confirm != nullptr) {
            confirm->SetCard(*card);
            // The confirm page gets the picture choice and text from this page's face, along with
            // the card.
            confirm->SetPicture(face.mIsPpk, face.mMsg);
        }
    } else {
        ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardRedeemWaitPrefab);
        // A refusal is also reported as a statistic, together with the card it concerns.
        PpCardPageTools::SendStatistic(PpCardPageTools::RedeemFail, *card,
                                       PpCardPageTools::NoOrderCheck);
    }
    // Closing comes last in both cases, since the steps above still read this page's card and
    // face.
    OnCloseBtnClick();
}

void PpCardTaskTemplate::ClearRows() {
    // The refs go together with the row objects, so OnCashOutClick does not check rows of an
    // earlier card.
    rows.clear();
    DestoryChildrens(content.Get());
}

}  // namespace Mm::Scripts::UI::PpCard
