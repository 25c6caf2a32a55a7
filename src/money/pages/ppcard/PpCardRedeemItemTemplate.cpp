/*
 * Shows one card of the list and opens its task page on a tap. Awake resolves the parts, loads the
 * sprites and wires the button; SetCard then stores a copy of the card and draws it, and the tap
 * works from that copy. SetCard has to follow Awake, or there is no text or image yet to draw
 * into.
 */
#include "money/pages/ppcard/PpCardRedeemItemTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "data/state/PreferencesMgr.h"
#include "engine/storage/Resources.h"
#include "money/pages/ppcard/PpCardPageTools.h"
#include "money/pages/ppcard/PpCardTaskTemplate.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/text/TextFormat.h"

namespace Mm::Scripts::UI::PpCard {

using QuorelCore::MmTemplatePathConst;

void PpCardRedeemItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"itemBtn", "rewardText", "image", "ppSprite", "amazonSprite"});
}

void PpCardRedeemItemTemplate::Awake() {
    itemBtn = m_parts.Get<Canvas::Button>(*this, "itemBtn");
    rewardText = m_parts.Get<Canvas::Text>(*this, "rewardText");
    image = m_parts.Get<Canvas::Image>(*this, "image");
    for (auto [name, sprite] :
         {std::pair{"ppSprite", &ppSprite}, {"amazonSprite", &amazonSprite}}) {
        // A sprite without a path is left null.
        if (const std::string& path = m_parts.Path(name); !path.empty()) {
            *sprite = Engine::Resources::LoadSprite(path);
        }
    }
    if (Canvas::Button* button = itemBtn.Get()) {
        Engine::Ref<PpCardRedeemItemTemplate> self(this);
        button->onClick.AddListener([self] {
            if (PpCardRedeemItemTemplate* item = self.Get()) {
                item->OnItemClick();
            }
        });
    }
}

void PpCardRedeemItemTemplate::SetCard(const ProjectApp::Data::PpCardVO& value) {
    card = value;
    if (Canvas::Text* text = rewardText.Get()) {
        // No decimals here: a reward of 5 reads "$5" in the list but "$5.00" on the task page,
        // which uses ValueText.
        text->text = QuorelCore::TextFormat::Of("${0}", value.reward);
    }
    if (Canvas::Image* picture = image.Get()) {
        // Type 0 takes ppSprite and every other type amazonSprite. OnItemClick makes the same test
        // for the task page, so the two must change together.
        picture->sprite = value.type == 0 ? ppSprite : amazonSprite;
    }
}

void PpCardRedeemItemTemplate::OnItemClick() {
    if (!card.has_value()) {
        return;
    }
    const ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance();
    // Missing preferences count as not agreed. The tap ends with the notice and is not resumed, so
    // the player has to tap the card again after agreeing.
    if (prefs == nullptr || !prefs->Get(ProjectApp::PreferencesField::isAgreePrivacy)) {
        ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PrivacyNoticePrefab);
        return;
    }
    if (auto* tasks =
            PpCardPageTools::Open<PpCardTaskTemplate>(MmTemplatePathConst::PpCardTaskPrefab)) {
        tasks->SetCard(*card);
        tasks->SetPicture(card->type == 0, PpCardPageTools::ValueText(card->reward));
    }
}

}  // namespace Mm::Scripts::UI::PpCard
