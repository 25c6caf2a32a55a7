#include "money/model/CommonWindowBuilder.h"

#include <utility>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonWindowUI.h"

namespace ProjectApp {

namespace {

std::shared_ptr<CommonWindowData::Btn> MakeBtn(std::string title, std::optional<std::string> icon,
                                               int32_t style, CommonWindowBuilder::Callback cb) {
    auto btn = std::make_shared<CommonWindowData::Btn>(std::move(title), std::move(cb));
    btn->icon = std::move(icon);
    btn->style = style;
    return btn;
}

}  // namespace

CommonWindowBuilder::CommonWindowBuilder(std::string title, std::string content) {
    data->title = std::move(title);
    data->content = std::move(content);
}

CommonWindowBuilder& CommonWindowBuilder::OnOpen(Callback cb) {
    data->openCb = std::move(cb);
    return *this;
}

CommonWindowBuilder& CommonWindowBuilder::AddPositiveBtn(std::string title,
                                                         std::optional<std::string> icon,
                                                         Callback cb) {
    data->positiveBtnData = MakeBtn(std::move(title), std::move(icon), 0, std::move(cb));
    return *this;
}

CommonWindowBuilder& CommonWindowBuilder::AddNegativeBtn(std::string title,
                                                         std::optional<std::string> icon,
                                                         Callback cb) {
    data->negativeBtnData = MakeBtn(std::move(title), std::move(icon), 1, std::move(cb));
    return *this;
}

CommonWindowBuilder& CommonWindowBuilder::WithClose(bool isShowClose) {
    data->isShowClose = isShowClose;
    return *this;
}

CommonWindowBuilder& CommonWindowBuilder::Layer(QuorelCore::UILayerType layer) {
    CommonWindowUI::Layer = layer;
    return *this;
}

void CommonWindowBuilder::Show() {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_CommonWindowUI_Open,
                                                       QuorelCore::Payload(data));
}

}  // namespace ProjectApp
