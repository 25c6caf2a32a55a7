#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/tables/app/LanguageCtrl.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "toolkit/Button.h"

namespace ProjectApp {

// One answer button of the reward and message windows: title, icon, style (0 positive, 1
// negative) and what a tap does with the window's controller T. Shared by pointer: the window's
// payload holds it, and a null pointer hides the button.
template <class T>
struct BtnData {
    using Callback = std::function<void(T&)>;

    static constexpr std::string_view VideoIconUrl = "ui://A001_commonModule/icon_video";

    std::string title;
    // An item URL, or none for no icon.
    std::optional<std::string> icon;
    int32_t style = 0;
    Callback cb;

    // A null callback closes the window.
    BtnData(std::string title_, Callback cb_)
        : title(std::move(title_)), cb(cb_ ? std::move(cb_) : DefaultCallback()) {}

    // A positive button whose title is the translation of `title`.
    static std::shared_ptr<BtnData> NormalBtn(Callback callback, std::string_view title_) {
        const LanguageCtrl* language = LanguageCtrl::Instance();
        std::string translated = language != nullptr ? language->Get(title_) : std::string(title_);
        return std::make_shared<BtnData>(std::move(translated), std::move(callback));
    }

    // A button that runs `callback` only after an earned rewarded video; nothing happens when the
    // video is not ready or not earned. The title is taken as given (callers translate it).
    static std::shared_ptr<BtnData> VideoBtn(Callback callback, std::string title_,
                                             std::optional<std::string> param) {
        Callback inner = callback ? std::move(callback) : DefaultCallback();
        auto data = std::make_shared<BtnData>(
            std::move(title_), [inner = std::move(inner), param = std::move(param)](T& ctrl) {
                T* target = &ctrl;
                SharedWindowSeams::ShowVideo(
                    [inner, target](bool isEarned) {
                        if (isEarned) {
                            inner(*target);
                        }
                    },
                    param);
            });
        data->style = 1;
        data->icon = std::string(VideoIconUrl);
        return data;
    }

    // Shows the description on the button and makes a tap run the callback with the controller.
    // Nothing for a missing button.
    void ApplyTo(T& ctrl, Toolkit::Button* button) const {
        if (button == nullptr) {
            return;
        }
        button->SetIcon(icon.value_or(std::string()));
        button->SetTitle(title);
        button->SetStyle(style);
        T* target = &ctrl;
        button->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([callback = cb, target](auto&) {
                if (callback) {
                    callback(*target);
                }
            }));
    }

    // The one shared callback of buttons given none: closes the window.
    static const Callback& DefaultCallback() {
        static const Callback close = [](T& ctrl) { ctrl.CloseUI({}); };
        return close;
    }
};

}  // namespace ProjectApp
