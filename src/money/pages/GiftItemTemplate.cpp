/*
 * Fills one shop row from a gift and reports taps on it. The part paths come from the template
 * fields, LinkParts turns them into references, and setData stores the gift with its callback and
 * draws it. The click listener added in Start ends in OnThisClick, which hands the stored gift on.
 * FaceValue and ShowCard are static and use no row state, so a card can also be drawn on parts
 * that belong to something else.
 */
#include "money/pages/GiftItemTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "money/pages/RedeemPicture.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void GiftItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"providerText", "providerImg", "priceText", "creditText"});
}

void GiftItemTemplate::Awake() {
    LinkParts();
}

void GiftItemTemplate::LinkParts() {
    providerText = m_parts.Get<Canvas::Text>(*this, "providerText");
    providerImg = m_parts.Get<Canvas::Image>(*this, "providerImg");
    priceText = m_parts.Get<Canvas::Text>(*this, "priceText");
    creditText = m_parts.Get<Canvas::Text>(*this, "creditText");
}

void GiftItemTemplate::Start() {
    if (auto* button = GetSceneObject()->GetComponent<Canvas::Button>(); button != nullptr) {
        Engine::Ref<GiftItemTemplate> self(this);
        // The listener keeps a Ref instead of a bare pointer and looks the row up on each tap, so
        // a tap does nothing once the row is gone.
        button->onClick.AddListener([self] {
            if (GiftItemTemplate* row = self.Get()) {
                row->OnThisClick();
            }
        });
    }
}

std::string GiftItemTemplate::FaceValue(const Protocol::Gifts& gift) {
    // A gift without a currency shows the bare amount, such as "10".
    return gift.currency.value_or("") + QuorelCore::TextFormat::Of("{0}", gift.amount);
}

void GiftItemTemplate::ShowCard(const Protocol::Gifts& gift, Canvas::Image* picture,
                                Canvas::Text* face, Canvas::Text* price) {
    RedeemPicture::ShowProvider(picture, gift.provider.value_or(""));
    if (face != nullptr) {
        face->text = FaceValue(gift);
    }
    if (price != nullptr) {
        price->text = QuorelCore::TextFormat::Of("{0}", gift.credit);
    }
}

void GiftItemTemplate::setData(const Protocol::Gifts& gift, Callback callback) {
    m_gifts = gift;
    m_callback = std::move(callback);
    LinkParts();
    if (Canvas::Text* text = providerText.Get()) {
        text->text = gift.provider.value_or("");
    }
    // The row's priceText takes the face value and its creditText takes the price in credit,
    // following ShowCard's parameter order and not the field names.
    ShowCard(gift, providerImg.Get(), priceText.Get(), creditText.Get());
}

void GiftItemTemplate::OnThisClick() {
    if (m_gifts && m_callback) {
        // Both are copied to locals because the callback may call setData on this row or remove
        // it, which would replace the function while it runs and the gift it was given.
        const Callback callback = m_callback;
        const Protocol::Gifts gift = *m_gifts;
        callback(gift);
    }
}

}  // namespace ProjectApp
