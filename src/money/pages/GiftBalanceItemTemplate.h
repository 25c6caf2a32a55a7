#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"

namespace Canvas {
class Text;
}  // namespace Canvas

namespace ProjectApp {

namespace Protocol {
struct GiftRecordData;
}  // namespace Protocol

// One gift record of the balance dialog: when, which card, and its state.
class GiftBalanceItemTemplate : public Engine::Component {
  public:
    Engine::Ref<Canvas::Text> timeText;
    Engine::Ref<Canvas::Text> giftText;
    Engine::Ref<Canvas::Text> statusText;

    // Nothing for no record.
    void setData(const Protocol::GiftRecordData* record);
    static std::string getStatusStr(int32_t status);

    // "timeText", "giftText", "statusText": paths below the row's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;

  private:
    PageParts m_parts;
};

}  // namespace ProjectApp
