/*
 * Fills one row of the nation list from a code and reports taps on it. setData stores the code and
 * callback, links the parts and draws the flag and display name, both derived from the code. The
 * click listener added in Start ends in OnThisClick, which passes the code to the callback.
 */
#include "money/pages/NationListItemTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "money/pages/RedeemPicture.h"
#include "money/tools/RedeemTools.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void NationListItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"nationImg", "nameText"});
}

void NationListItemTemplate::Awake() {
    LinkParts();
}

void NationListItemTemplate::LinkParts() {
    nationImg = m_parts.Get<Canvas::Image>(*this, "nationImg");
    nameText = m_parts.Get<Canvas::Text>(*this, "nameText");
}

void NationListItemTemplate::Start() {
    LogUtil::Log("[NationListItemTemplate] Start " + m_code);
    if (auto* button = GetSceneObject()->GetComponent<Canvas::Button>(); button != nullptr) {
        // Held as a Ref and checked on each tap, so the listener does nothing once the row is
        // gone.
        Engine::Ref<NationListItemTemplate> self(this);
        button->onClick.AddListener([self] {
            if (NationListItemTemplate* row = self.Get()) {
                row->OnThisClick();
            }
        });
    }
}

void NationListItemTemplate::setData(const std::string& code, Callback callback) {
    LogUtil::Log("[NationListItemTemplate] setData " + code);
    m_code = code;
    m_callback = std::move(callback);
    // setData may come before Awake has linked the parts, and the drawing below needs them.
    LinkParts();
    RedeemPicture::ShowFlag(nationImg.Get(), code);
    if (Canvas::Text* text = nameText.Get()) {
        text->text = Mm::Scripts::RedeemTools::getLanguageDisplayName(code);
    }
}

void NationListItemTemplate::OnThisClick() {
    // A row that has no data yet, or was given an empty code, ignores the tap.
    if (!m_code.empty() && m_callback) {
        // A copy: the callback rebuilds the list this row belongs to.
        const Callback callback = m_callback;
        callback(m_code);
    }
}

}  // namespace ProjectApp
