/*
 * Writes one text into a label found by a path, which ApplyTemplateFields stores first and Awake
 * then resolves.
 */
#include "money/pages/ppcard/PpCardTipsItemTemplate.h"

#include "canvas/Graphic.h"
#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardTipsItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_descTextPath = fields.GetString("descText", ".");
}

void PpCardTipsItemTemplate::Awake() {
    descText = ProjectApp::TemplateLink::Get<Canvas::Text>(*this, m_descTextPath);
}

void PpCardTipsItemTemplate::SetText(const std::string& text) {
    // Without a resolved label the text is dropped, not kept for later.
    if (Canvas::Text* label = descText.Get()) {
        label->text = text;
    }
}

}  // namespace Mm::Scripts::UI::PpCard
