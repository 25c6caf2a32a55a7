#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// One step of the tips page.
class PpCardTipsItemTemplate : public Engine::Component {
  public:
    Engine::Ref<Canvas::Text> descText;

    // "descText": a path below the row ("." the row itself).
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void SetText(const std::string& text);

  private:
    std::string m_descTextPath;
};

}  // namespace Mm::Scripts::UI::PpCard
