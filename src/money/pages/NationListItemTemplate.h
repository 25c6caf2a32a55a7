#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"

namespace Canvas {
class Image;
class Text;
}  // namespace Canvas

namespace ProjectApp {

// One country row of the template shop: its flag and code; a tap hands the code to the page.
class NationListItemTemplate : public Engine::Component {
  public:
    using Callback = std::function<void(const std::string& code)>;

    Engine::Ref<Canvas::Image> nationImg;
    Engine::Ref<Canvas::Text> nameText;

    const std::string& code() const { return m_code; }
    void setData(const std::string& code, Callback callback);
    void OnThisClick();

    // "nationImg" and "nameText": paths below the row's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    // The parts are found at Awake, or at setData for a row made under a hidden list.
    void LinkParts();

    PageParts m_parts;
    std::string m_code;
    Callback m_callback;
};

}  // namespace ProjectApp
