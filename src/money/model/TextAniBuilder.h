#pragma once

#include <memory>
#include <string>

#include "presentation/windows/ConsumeCoinData.h"

namespace ProjectApp {

// Fills the floating text's record and shows it; every setter returns the builder.
class TextAniBuilder {
  public:
    TextAniBuilder(float x, float y, std::string text, TextAniType type);

    TextAniBuilder& Color(float r, float g, float b, float a);
    TextAniBuilder& Size(int32_t fontSize);
    TextAniBuilder& Duration(float seconds);
    void Show();

    const std::shared_ptr<ConsumeCoinData>& Data() const { return data; }

  private:
    std::shared_ptr<ConsumeCoinData> data = std::make_shared<ConsumeCoinData>();
};

}  // namespace ProjectApp
