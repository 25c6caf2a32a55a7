/*
 * Runs a help dialog that pages through pictures by dragging and is destroyed by its OK button.
 * The template fields supply two paths and the pictures; Awake turns the paths into components, so
 * the fields must be applied before it, and Start wires the button.
 */
#include "shell/templates/HelpTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "engine/input/EventData.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

void HelpTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_helpImgPath = fields.GetString("helpImg", "");
    m_okBtnPath = fields.GetString("okBtn", "");
    for (const std::string& path : fields.GetStringList("spritesList")) {
        spritesList.push_back(Engine::Resources::LoadSprite(path));
    }
}

void HelpTemplate::Awake() {
    helpImg = TemplateLink::Get<Canvas::Image>(*this, m_helpImgPath);
    okBtn = TemplateLink::Get<Canvas::Button>(*this, m_okBtnPath);
}

void HelpTemplate::Start() {
    if (Canvas::Button* button = okBtn.Get()) {
        // The click handler holds a Ref instead of a bare this and asks it again at each click,
        // doing nothing if it yields no dialog.
        Engine::Ref<HelpTemplate> self(this);
        button->onClick.AddListener([self] {
            if (HelpTemplate* dialog = self.Get()) {
                Engine::Object::Destroy(dialog->GetSceneObject());
            }
        });
    }
}

void HelpTemplate::OnBeginDrag(Engine::PointerEventData& eventData) {
    starX = eventData.position.x;
}

// The picture does not follow the drag; the page changes once, in OnEndDrag.
void HelpTemplate::OnDrag(Engine::PointerEventData& /*eventData*/) {}

// Without pictures there is nothing to page through.
void HelpTemplate::OnEndDrag(Engine::PointerEventData& eventData) {
    const int count = static_cast<int>(spritesList.size());
    if (count == 0) {
        return;
    }
    const float dx = eventData.position.x - starX;
    // Pages wrap at both ends. With three pictures at position 0, a drag to the left gives 1 and a
    // drag to the right gives (0 + 3 - 1) % 3 = 2; adding count keeps the value from going
    // negative. A drag with no horizontal movement counts as one to the right.
    curPos = dx < 0 ? (curPos + 1) % count : (curPos + count - 1) % count;
    isMoveRight = dx >= 0;
    if (Canvas::Image* image = helpImg.Get()) {
        image->sprite = spritesList[static_cast<std::size_t>(curPos)];
    }
}

}  // namespace ProjectApp
