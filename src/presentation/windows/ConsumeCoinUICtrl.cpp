/*
 * Runs one floating text at a time, from an open message to its timed close. OpenUI keeps a copy
 * of the payload's record in mData, UpdateUIBeforeOpen fills the text from it, PlayAni turns its
 * position into a start and an end, and PlayMoveAni starts the tweens and the timer that closes
 * the text. The record must be in mData before the base class opens the window, since the later
 * steps take no payload.
 */
#include "presentation/windows/ConsumeCoinUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/ConsumeCoinUI.h"
#include "presentation/windows/WindowPayload.h"
#include "toolkit/TextField.h"
#include "toolkit/Tweener.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

uint32_t ConsumeCoinUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::MM_ConsumeCoinUI_Open;
}

uint32_t ConsumeCoinUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::MM_ConsumeCoinUI_Close;
}

void ConsumeCoinUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    const auto* data = WindowPayloadAs<ConsumeCoinData>(arg);
    // Copied, so that mData does not depend on the payload's lifetime; a payload of another type
    // clears the previous record.
    mData = data != nullptr ? std::optional<ConsumeCoinData>(*data) : std::nullopt;
    if (HeldUI() != nullptr && !HeldUI()->isClose) {
        return;
    }
    // Without a record nothing would ever close the text, and it would hold back every later one.
    if (!mData.has_value()) {
        LogUtil::LogWarning("[ConsumeCoinUICtrl]Open Without ConsumeCoinData");
        return;
    }
    BaseUICtrl::OpenUI(arg);
}

void ConsumeCoinUICtrl::UpdateUIBeforeOpen() {
    ConsumeCoinUI* text = ui();
    if (text == nullptr || text->text_coin == nullptr || !mData.has_value()) {
        return;
    }
    Toolkit::TextField& field = *text->text_coin;
    field.SetText(mData->content);
    field.SetColor(mData->color);
    PlayAni(mData->uiPos.x, mData->uiPos.y, mData->aniType, mData->duration);
    field.SetFontSize(static_cast<float>(mData->fontSize));
}

void ConsumeCoinUICtrl::PlayAni(float x, float y, TextAniType aniType, float duration) {
    ConsumeCoinUI* text = ui();
    if (text == nullptr || text->text_coin == nullptr) {
        return;
    }
    Engine::Vector2 start = QuorelCore::UiKitExtension::FromUIPos(*text->text_coin, {x, y});
    // The toolkit's y grows downward.
    float offset = aniType == TextAniType::Up ? -MoveDistance : MoveDistance;
    // With start.y at 500, Up ends at 380 and any other type at 620; x does not change.
    PlayMoveAni(start, {start.x, start.y + offset}, duration);
}

void ConsumeCoinUICtrl::PlayMoveAni(Engine::Vector2 start, Engine::Vector2 end, float duration) {
    ConsumeCoinUI* text = ui();
    if (text == nullptr || text->text_coin == nullptr) {
        return;
    }
    Toolkit::TextField& field = *text->text_coin;
    // Position and alpha are set before the tweens, which run from the field's current values.
    // Both share duration and ease, so the text is fully faded just as it arrives.
    field.SetPosition(start);
    field.SetAlpha(1);
    Toolkit::Tweens::Move(field, end, duration)->SetEase(Tween::Ease::OutSine);
    Toolkit::Tweens::Fade(field, 0, duration)->SetEase(Tween::Ease::OutSine);
    // Closes this text only: a text opened after it was closed early keeps its own time.
    std::weak_ptr<QuorelCore::BaseUI> shown = text->weak_from_this();
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General(); timer != nullptr) {
        timer->AddTimer(duration, [this, shown](QuorelCore::TimerTask&) {
            std::shared_ptr<QuorelCore::BaseUI> still = shown.lock();
            // Holding the lock while comparing rules out a newer window at a reused address; a
            // window already destroyed gives null and closes nothing.
            if (still != nullptr && still.get() == HeldUI()) {
                CloseUI({});
            }
        });
    }
}

ConsumeCoinUI* ConsumeCoinUICtrl::ui() const {
    // The cast is unchecked and relies on MakeUI creating a ConsumeCoinUI.
    return static_cast<ConsumeCoinUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> ConsumeCoinUICtrl::MakeUI() {
    return CreateUI<ConsumeCoinUI>();
}

void ConsumeCoinUICtrl::AddListener() {
    listeners.Add<&ConsumeCoinUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_ConsumeCoinUI_Open,
                                                this);
    listeners.Add<&ConsumeCoinUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                 UICtrlMsg::MM_ConsumeCoinUI_Close, this);
}

}  // namespace ProjectApp
