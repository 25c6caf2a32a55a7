#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "net/protocol/S2C_gift_list.h"

namespace Canvas {
class Image;
class Text;
}  // namespace Canvas

namespace ProjectApp {

// One card of the template shop: provider, face value and coin price; a tap on the whole row
// hands the card to the page.
class GiftItemTemplate : public Engine::Component {
  public:
    using Callback = std::function<void(const Protocol::Gifts& gift)>;

    Engine::Ref<Canvas::Text> providerText;
    Engine::Ref<Canvas::Image> providerImg;
    Engine::Ref<Canvas::Text> priceText;
    Engine::Ref<Canvas::Text> creditText;

    const std::optional<Protocol::Gifts>& gifts() const { return m_gifts; }
    void setData(const Protocol::Gifts& gift, Callback callback);
    void OnThisClick();

    // The card's face value: currency, then the amount in its shortest form ("USD10").
    static std::string FaceValue(const Protocol::Gifts& gift);
    // The provider's picture, face value and price on the given parts (any may be absent).
    static void ShowCard(const Protocol::Gifts& gift, Canvas::Image* picture, Canvas::Text* face,
                         Canvas::Text* price);

    // "providerText", "providerImg", "priceText", "creditText": paths below the row's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    // The parts are found at Awake, or at setData for a row made under a hidden list.
    void LinkParts();

    PageParts m_parts;
    std::optional<Protocol::Gifts> m_gifts;
    Callback m_callback;
};

}  // namespace ProjectApp
