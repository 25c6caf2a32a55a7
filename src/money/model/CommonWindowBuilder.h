#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "presentation/screens/UIInfo.h"
#include "presentation/windows/CommonWindowData.h"

namespace ProjectApp {

// Fills the message window's record and shows it; every setter returns the builder.
class CommonWindowBuilder {
  public:
    using Callback = std::function<void(CommonWindowUICtrl&)>;

    CommonWindowBuilder(std::string title, std::string content);

    CommonWindowBuilder& OnOpen(Callback cb);
    // The positive button, plain (style 0).
    CommonWindowBuilder& AddPositiveBtn(std::string title, std::optional<std::string> icon,
                                        Callback cb);
    // The negative button, highlighted (style 1).
    CommonWindowBuilder& AddNegativeBtn(std::string title, std::optional<std::string> icon,
                                        Callback cb);
    CommonWindowBuilder& WithClose(bool isShowClose);
    // The layer of every message window from now on.
    CommonWindowBuilder& Layer(QuorelCore::UILayerType layer);
    void Show();

    const std::shared_ptr<CommonWindowData>& Data() const { return data; }

  private:
    std::shared_ptr<CommonWindowData> data = std::make_shared<CommonWindowData>();
};

}  // namespace ProjectApp
