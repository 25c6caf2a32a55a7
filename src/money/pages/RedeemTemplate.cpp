/*
 * Runs a shop page on which a country choice leads to gift cards and a card choice leads to the
 * e-mail dialog. The country list arrives through the UI dispatcher, fills the rows and selects
 * its first entry; that selection requests the country's cards, whose arrival fills the second
 * list. Row and button callbacks reach the page through a Ref, while the dispatcher listeners are
 * tied to the page itself and are dropped in OnDestroy.
 */
#include "money/pages/RedeemTemplate.h"

#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/pages/GiftItemTemplate.h"
#include "money/pages/NationListItemTemplate.h"
#include "money/pages/RedeemInputEmailTemplate.h"
#include "money/pages/RedeemPicture.h"
#include "money/roads/MmRedeemCtrl.h"
#include "money/tools/RedeemTools.h"
#include "native/Channel.h"
#include "presentation/screens/pages/BaseDialog.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void RedeemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"nationImg", "nationText", "nationBtn", "nationList", "nationContent",
                          "giftContent"});
    // The two row templates are resources to instantiate, not parts below the page, so they are
    // kept as plain strings with default paths and stay out of m_parts.
    nationItemTemplate = fields.GetString(
        "nationItemTemplate", std::string(QuorelCore::MmTemplatePathConst::NationListItemPrefab));
    giftItemTemplate = fields.GetString(
        "giftItemTemplate", std::string(QuorelCore::MmTemplatePathConst::GiftItemPrefab));
}

void RedeemTemplate::Awake() {
    nationImg = m_parts.Get<Canvas::Image>(*this, "nationImg");
    nationText = m_parts.Get<Canvas::Text>(*this, "nationText");
    nationBtn = m_parts.Get<Canvas::Button>(*this, "nationBtn");
    nationList = m_parts.Object(*this, "nationList");
    nationContent = m_parts.Object(*this, "nationContent");
    giftContent = m_parts.Object(*this, "giftContent");
}

void RedeemTemplate::Start() {
    BaseTemplate::Start();
    ShowToolbar();
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        // Without this controller the page still opens, but no countries are requested, and
        // choosing one only hides the list.
        mmRedeemCtrl = dynamic_cast<MmRedeemCtrl*>(registry->GetCtrl("MmRedeemCtrl"));
    }
    if (mmRedeemCtrl != nullptr) {
        mmRedeemCtrl->FetchCountryList();
    }
    if (Canvas::Button* button = nationBtn.Get()) {
        Engine::Ref<RedeemTemplate> self(this);
        button->onClick.AddListener([self] {
            if (RedeemTemplate* page = self.Get()) {
                page->OnNationBtnClick();
            }
        });
    }
    QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
    m_listeners.Add<&RedeemTemplate::OnUpdateUI_RedeemCountryList>(
        bus, UICtrlMsg::UpdateUI_RedeemCountryList, this);
    m_listeners.Add<&RedeemTemplate::OnUpdateUI_RedeemGiftList>(
        bus, UICtrlMsg::UpdateUI_RedeemGiftList, this);
}

void RedeemTemplate::OnDestroy() {
    BaseTemplate::OnDestroy();
    m_listeners.RemoveAll();
}

void RedeemTemplate::OnNationBtnClick() {
    if (Engine::SceneObject* list = nationList.Get()) {
        // The state is read from the object and not from a flag of the page, because
        // OnNationListClick hides the list too and a flag could fall out of step.
        list->SetActive(!list->ActiveSelf());
    }
}

void RedeemTemplate::OnUpdateUI_RedeemCountryList(const QuorelCore::Payload& payload) {
    const auto* codes = std::any_cast<std::vector<std::string>>(&payload);
    // Refusing an empty list keeps the front() calls below valid. The check stands before the
    // clearing, so a bad payload leaves the present rows alone.
    if (codes == nullptr || codes->empty()) {
        LogUtil::LogError(BadCountryList);
        return;
    }
    // A copy: selecting a country may lead to another dispatch of the list.
    const std::vector<std::string> list = *codes;
    // The old rows go first so that a second list replaces the earlier one instead of adding to
    // it.
    QuorelCore::BaseDialog::DestoryChildrens(nationContent.Get());
    // Selects the first country without a tap. For a list of "US" and "CA" the page requests the
    // cards for "US" and then makes a row for both.
    OnNationListClick(list.front());
    // Repeated here because OnNationListClick returns before setting the text when there is no
    // controller.
    if (Canvas::Text* text = nationText.Get()) {
        text->text = Mm::Scripts::RedeemTools::getLanguageDisplayName(list.front());
    }
    Engine::SceneObject* parent = nationContent.Get();
    // Only the rows need this parent; the first country has been selected by now.
    if (parent == nullptr) {
        return;
    }
    for (const std::string& code : list) {
        Engine::SceneObject* row = Engine::Resources::Instantiate(nationItemTemplate, parent);
        auto* item = row != nullptr ? row->GetComponent<NationListItemTemplate>() : nullptr;
        if (item != nullptr) {
            Engine::Ref<RedeemTemplate> self(this);
            item->setData(code, [self](const std::string& chosen) {
                if (RedeemTemplate* page = self.Get()) {
                    page->OnNationListClick(chosen);
                }
            });
        }
    }
}

// Serves the automatic selection as well as a tap on a row. The list is hidden before the checks,
// so it closes even when nothing can be requested.
void RedeemTemplate::OnNationListClick(const std::string& code) {
    if (Engine::SceneObject* list = nationList.Get()) {
        list->SetActive(false);
    }
    if (mmRedeemCtrl == nullptr || code.empty()) {
        return;
    }
    if (Canvas::Text* text = nationText.Get()) {
        text->text = Mm::Scripts::RedeemTools::getLanguageDisplayName(code);
    }
    // The image changes only when the code is a plain name and its picture can be loaded;
    // otherwise it keeps the sprite it had.
    RedeemPicture::ShowFlag(nationImg.Get(), code);
    // The cards come back as UpdateUI_RedeemGiftList, and the present card rows stay until a
    // usable list arrives.
    mmRedeemCtrl->FetchGiftList(code);
}

void RedeemTemplate::OnUpdateUI_RedeemGiftList(const QuorelCore::Payload& payload) {
    const auto* gifts = std::any_cast<std::vector<Protocol::Gifts>>(&payload);
    // A wrong type or an empty list is logged and returns before the clearing, so the cards on
    // show remain.
    if (gifts == nullptr || gifts->empty()) {
        LogUtil::LogError(BadGiftList);
        return;
    }
    Engine::SceneObject* parent = giftContent.Get();
    QuorelCore::BaseDialog::DestoryChildrens(parent);
    if (parent == nullptr) {
        return;
    }
    for (const Protocol::Gifts& gift : *gifts) {
        Engine::SceneObject* row = Engine::Resources::Instantiate(giftItemTemplate, parent);
        auto* item = row != nullptr ? row->GetComponent<GiftItemTemplate>() : nullptr;
        if (item != nullptr) {
            Engine::Ref<RedeemTemplate> self(this);
            // The lambda captures only the page reference. The chosen gift comes in as its
            // argument, so the lambda holds no pointer into the payload's vector.
            item->setData(gift, [self](const Protocol::Gifts& chosen) {
                if (RedeemTemplate* page = self.Get()) {
                    page->OnGiftItemTemplateClick(chosen);
                }
            });
        }
    }
}

void RedeemTemplate::OnGiftItemTemplateClick(const Protocol::Gifts& gift) {
    if (mmRedeemCtrl == nullptr) {
        return;
    }
    // The check comes before the dialog is opened, so a refused gift brings only the toast, and no
    // address is asked for.
    if (!mmRedeemCtrl->RedeemBeforeCheck(gift)) {
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->toast(NotEnoughCoins);
        }
        return;
    }
    Engine::SceneObject* dialog =
        MmUIToolCtrl::OpenTemplate(QuorelCore::MmTemplatePathConst::RedeemInputEmailPrefab);
    auto* email = dialog != nullptr ? dialog->GetComponent<RedeemInputEmailTemplate>() : nullptr;
    if (email != nullptr) {
        // Gives the dialog the card it will redeem; without this call its redeem button would do
        // nothing.
        email->setData(gift);
    }
}

}  // namespace ProjectApp
