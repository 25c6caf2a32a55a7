#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"

namespace Canvas {
class RichText;
class Text;
}  // namespace Canvas

namespace ProjectApp::Protocol {
struct SpecCoinRecordData;
}  // namespace ProjectApp::Protocol

namespace Mm::Scripts::UI::PpCard {

// One past card cash-out: when, what and how it stands.
class PpCardBalanceItemTemplate : public Engine::Component {
  public:
    Engine::Ref<Canvas::Text> timeText;
    Engine::Ref<Canvas::Text> giftText;
    Engine::Ref<Canvas::RichText> statusText;

    // The status's text; "processing" for a status it does not know.
    static std::string_view getStatusStr(int32_t status);

    // "timeText", "giftText", "statusText": paths below the row.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void SetData(const ProjectApp::Protocol::SpecCoinRecordData& record);

  private:
    ProjectApp::PageParts m_parts;
};

}  // namespace Mm::Scripts::UI::PpCard
