#pragma once

#include <string>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "net/protocol/S2C_gift_list.h"
#include "presentation/screens/pages/BaseTemplate.h"

namespace Canvas {
class Button;
class Image;
class Text;
}  // namespace Canvas

namespace ProjectApp {

class MmRedeemCtrl;

// The template form of the gift-card shop: the server's countries (the first one selected), the
// chosen country's cards, and a tap on a card that the coins cover opening the e-mail dialog.
class RedeemTemplate : public QuorelCore::BaseTemplate {
  public:
    static constexpr std::string_view NotEnoughCoins = "Not enough coins";
    static constexpr std::string_view BadCountryList = "[RedeemTemplate] no country list";
    static constexpr std::string_view BadGiftList = "[RedeemTemplate] no gift list";

    Engine::Ref<Canvas::Image> nationImg;
    Engine::Ref<Canvas::Text> nationText;
    Engine::Ref<Canvas::Button> nationBtn;
    // The country list shown and hidden by nationBtn, and the parents of the two lists' rows.
    Engine::Ref<Engine::SceneObject> nationList;
    Engine::Ref<Engine::SceneObject> nationContent;
    Engine::Ref<Engine::SceneObject> giftContent;
    // The resource paths of a country row and of a card row.
    std::string nationItemTemplate;
    std::string giftItemTemplate;
    MmRedeemCtrl* mmRedeemCtrl = nullptr;

    void OnNationBtnClick();
    void OnNationListClick(const std::string& code);
    void OnGiftItemTemplateClick(const Protocol::Gifts& gift);
    void OnUpdateUI_RedeemCountryList(const QuorelCore::Payload& payload);
    void OnUpdateUI_RedeemGiftList(const QuorelCore::Payload& payload);

    // "nationImg", "nationText", "nationBtn", "nationList", "nationContent", "giftContent"
    // (paths below the page's object), "nationItemTemplate" and "giftItemTemplate".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
