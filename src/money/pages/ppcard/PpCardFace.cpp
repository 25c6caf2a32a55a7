/*
 * Draws a card's face for one of two kinds. Read collects the names, Resolve turns them into
 * references and loaded sprites, and Show picks the sprite and label by its flag; before Resolve,
 * Show can only record the flag and text.
 */
#include "money/pages/ppcard/PpCardFace.h"

#include "canvas/Graphic.h"
#include "engine/storage/Resources.h"
#include "money/pages/PageParts.h"

namespace Mm::Scripts::UI::PpCard {

namespace {

Engine::SpritePtr LoadIfNamed(const std::string& path) {
    // An unnamed sprite stays null, and no load is tried for it.
    return path.empty() ? nullptr : Engine::Resources::LoadSprite(path);
}

}  // namespace

void PpCardFace::Read(ProjectApp::PageParts& parts, const Engine::TemplateFields& fields) {
    parts.Read(fields, {"image", "valueText", "cashOutLabel", "ppSprite", "amazonSprite"});
}

void PpCardFace::Resolve(const Engine::Component& page, const ProjectApp::PageParts& parts) {
    image = parts.Get<Canvas::Image>(page, "image");
    valueText = parts.Get<Canvas::Text>(page, "valueText");
    cashOutLabel = parts.Get<Canvas::Text>(page, "cashOutLabel");
    ppSprite = LoadIfNamed(parts.Path("ppSprite"));
    amazonSprite = LoadIfNamed(parts.Path("amazonSprite"));
}

void PpCardFace::Show(bool isPpk, const std::string& text) {
    mIsPpk = isPpk;
    mMsg = text;
    if (Canvas::Image* picture = image.Get()) {
        // A kind without a sprite clears the picture instead of leaving the other kind's sprite
        // there.
        picture->sprite = isPpk ? ppSprite : amazonSprite;
    }
    if (Canvas::Text* value = valueText.Get()) {
        value->text = text;
    }
    if (Canvas::Text* label = cashOutLabel.Get()) {
        label->text = std::string(isPpk ? PpkLabel : OtherLabel);
    }
}

}  // namespace Mm::Scripts::UI::PpCard
