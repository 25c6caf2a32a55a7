/*
 * Fills a page with a card's steps and the tip pictures, and blinks a hand while the page lives.
 * The fields supply the part paths and two template paths, Awake resolves the parts, and Start
 * wires the close button, the blink timer and the fixed texts. SetCard takes its content from
 * PpCardTaskLists and can be called again, since it clears each list before filling it.
 */
#include "money/pages/ppcard/PpCardTipsTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "engine/storage/Resources.h"
#include "money/common/MmLanguageKey.h"
#include "money/pages/ppcard/PpCardTaskLists.h"
#include "money/pages/ppcard/PpCardTipsItemTemplate.h"
#include "money/translate/TranslatorTools.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardTipsTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields,
               {"tipsContent", "pictureContent", "okBtn", "handImg", "descText", "redeemLabel"});
    // Both template paths fall back to the defaults when the fields leave them out.
    rowPrefab = fields.GetString("rowPrefab", std::string(DefaultRowPrefab));
    picturePrefab = fields.GetString("picturePrefab", std::string(DefaultPicturePrefab));
}

void PpCardTipsTemplate::Awake() {
    tipsContent = parts.Object(*this, "tipsContent");
    pictureContent = parts.Object(*this, "pictureContent");
    okBtn = parts.Get<Canvas::Button>(*this, "okBtn");
    handImg = parts.Object(*this, "handImg");
    descText = parts.Get<Canvas::Text>(*this, "descText");
    redeemLabel = parts.Get<Canvas::Text>(*this, "redeemLabel");
    BasePpCardDialog::Awake();
}

void PpCardTipsTemplate::Start() {
    BasePpCardDialog::Start();
    if (Canvas::Button* button = okBtn.Get()) {
        Engine::Ref<PpCardTipsTemplate> self(this);
        button->onClick.AddListener([self] {
            if (PpCardTipsTemplate* page = self.Get()) {
                page->OnCloseBtnClick();
            }
        });
    }
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        Engine::Ref<PpCardTipsTemplate> self(this);
        // The timer comes from TimerUtil and not from the page, so the callback holds a Ref, and
        // the task is kept in m_blinkTimer for OnDestroy to end.
        m_blinkTimer = timer->AddLoopTimer(BlinkSeconds, [self](QuorelCore::TimerTask&) {
            if (PpCardTipsTemplate* page = self.Get()) {
                page->Blink();
            }
        });
    }
    if (Canvas::Text* text = descText.Get()) {
        TranslatorTools::Translate(*text, MmLanguageKey::Congratulations__you_can_redeem_now_);
    }
    if (Canvas::Text* text = redeemLabel.Get()) {
        TranslatorTools::Translate(*text, MmLanguageKey::Redeem);
    }
}

void PpCardTipsTemplate::OnDestroy() {
    // Empty when Start found no timer, or when Start has not run.
    if (m_blinkTimer) {
        m_blinkTimer->Dispose();
        m_blinkTimer.reset();
    }
    BasePpCardDialog::OnDestroy();
}

// Shown on the odd ticks, hidden on the even ones.
void PpCardTipsTemplate::Blink() {
    // With 0.3 s between ticks, a full cycle of showing and hiding takes 0.6 s. The count also
    // rises when there is no hand.
    ++m_blinkTicks;
    if (Engine::SceneObject* hand = handImg.Get()) {
        hand->SetActive(m_blinkTicks % 2 == 1);
    }
}

void PpCardTipsTemplate::SetCard(const ProjectApp::Data::PpCardVO& card) {
    const CustomConfig& config = PpCardTaskLists::Config();
    // The steps and the pictures are filled independently, so a missing parent for one does not
    // hold back the other.
    if (Engine::SceneObject* parent = tipsContent.Get()) {
        DestoryChildrens(parent);
        for (const PpCardTipsItemData& tip : config.CustomTipsListData(card)) {
            Engine::SceneObject* object = Engine::Resources::Instantiate(rowPrefab, parent);
            // An object without the row component stays as the template made it, and the next tip
            // is still tried.
            if (auto* row =
                    object != nullptr ? object->GetComponent<PpCardTipsItemTemplate>() : nullptr) {
                row->SetText(tip.Describe);
            }
        }
    }
    if (Engine::SceneObject* parent = pictureContent.Get()) {
        DestoryChildrens(parent);
        // Unlike the steps, the pictures are not chosen by the card.
        for (const std::string& path : config.CustomTipsImagePath()) {
            // Loaded before the item is created, so a path that fails leaves no blank picture: if
            // the second of three paths fails, two pictures can still appear.
            Engine::SpritePtr sprite = Engine::Resources::LoadSprite(path);
            if (sprite == nullptr) {
                continue;
            }
            Engine::SceneObject* object = Engine::Resources::Instantiate(picturePrefab, parent);
            if (auto* picture =
                    object != nullptr ? object->GetComponent<Canvas::Image>() : nullptr) {
                // The local pointer is not used again in this round, so it can be moved.
                picture->sprite = std::move(sprite);
            }
        }
    }
}

}  // namespace Mm::Scripts::UI::PpCard
