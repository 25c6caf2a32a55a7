/*
 * Fills a shared record for a floating text and sends it over the UI bus. The constructor sets
 * position, content and type; colour, size and duration keep the record's defaults unless set
 * before Show.
 */
#include "money/model/TextAniBuilder.h"

#include <utility>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"

namespace ProjectApp {

TextAniBuilder::TextAniBuilder(float x, float y, std::string text, TextAniType type) {
    data->uiPos = Engine::Vector3{x, y, 0};
    data->content = std::move(text);
    data->aniType = type;
}

TextAniBuilder& TextAniBuilder::Color(float r, float g, float b, float a) {
    data->color = Engine::Color{r, g, b, a};
    return *this;
}

TextAniBuilder& TextAniBuilder::Size(int32_t fontSize) {
    data->fontSize = fontSize;
    return *this;
}

TextAniBuilder& TextAniBuilder::Duration(float seconds) {
    data->duration = seconds;
    return *this;
}

void TextAniBuilder::Show() {
    // The payload holds the shared pointer, so later setter calls still change the record that
    // listeners received.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_ConsumeCoinUI_Open,
                                                       QuorelCore::Payload(data));
}

}  // namespace ProjectApp
