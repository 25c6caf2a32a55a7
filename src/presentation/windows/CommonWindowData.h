#pragma once

#include <functional>
#include <memory>
#include <string>

#include "presentation/windows/BtnData.h"
#include "presentation/windows/CommonWindowUICtrl.h"

namespace ProjectApp {

// The message window's payload: a negative button makes it a two-button window.
struct CommonWindowData {
    using Btn = BtnData<CommonWindowUICtrl>;

    std::string title;
    std::string content;
    bool isShowClose = true;
    std::function<void(CommonWindowUICtrl&)> openCb;
    std::shared_ptr<Btn> positiveBtnData;
    std::shared_ptr<Btn> negativeBtnData;
};

}  // namespace ProjectApp
