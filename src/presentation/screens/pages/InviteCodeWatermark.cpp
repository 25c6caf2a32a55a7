/*
 * Writes the label twice: the bare invite code at start, then a longer stamp when the game-start
 * message arrives on the control bus. Both values are pulled through the MmPageSeams hooks at the
 * moment of writing, so an unfilled hook shortens the label instead of failing. Start subscribes
 * and OnDestroy undoes it.
 */
#include "presentation/screens/pages/InviteCodeWatermark.h"

#include <optional>
#include <string>

#include "canvas/Graphic.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

std::string InviteCode() {
    // Calling an empty std::function throws, so the hook is tested first.
    return MmPageSeams::inviteCode ? MmPageSeams::inviteCode() : std::string();
}

}  // namespace

void InviteCodeWatermark::Start() {
    if (Canvas::Text* text = inviteCodeText.Get(); text != nullptr) {
        text->text = InviteCode();
    }
    // The callback holds a Ref and tests it at each delivery rather than capturing the raw this
    // pointer.
    Engine::Ref<InviteCodeWatermark> self(this);
    m_gameStart = Listener<Payload>::FromFunction([self](const Payload& payload) {
        if (InviteCodeWatermark* watermark = self.Get(); watermark != nullptr) {
            watermark->OnGameStart(payload);
        }
    });
    if (CtrlDispatcher* bus = CtrlDispatcher::Instance(); bus != nullptr) {
        bus->AddListener(ProjectApp::CtrlMsg::Game_Start, m_gameStart);
        m_listening = true;
    }
}

void InviteCodeWatermark::OnDestroy() {
    // Set only if Start found a bus, so a listener that was never added is not removed.
    if (m_listening) {
        if (CtrlDispatcher* bus = CtrlDispatcher::Instance(); bus != nullptr) {
            bus->RemoveListener(ProjectApp::CtrlMsg::Game_Start, m_gameStart);
        }
        m_listening = false;
    }
}

void InviteCodeWatermark::OnGameStart(const Payload& /*payload*/) {
    Canvas::Text* text = inviteCodeText.Get();
    if (text == nullptr) {
        return;
    }
    std::optional<MmPageSeams::ChannelVersion> version;
    if (MmPageSeams::channelVersion) {
        version = MmPageSeams::channelVersion();
    }
    if (!version.has_value()) {
        text->text = InviteCode();
        return;
    }
    // Code AB12, ver 1.2.0 and verCode 7 give "AB12_1.2.0_v7", and a debug build
    // "AB12_1.2.0_v7_test".
    text->text = TextFormat::Of("{0}_{1}_v{2}", InviteCode(), version->ver, version->verCode);
    if (version->debug) {
        text->text += "_test";
    }
}

}  // namespace QuorelCore
