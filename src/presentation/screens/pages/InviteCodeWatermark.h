#pragma once

#include "core/bus/Listener.h"
#include "core/bus/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Text;
}  // namespace Canvas

namespace QuorelCore {

// The invite-code watermark of the money canvas: the invite code, and once the game has started
// the code with the app version and version code (and "_test" on a debug build).
class InviteCodeWatermark : public Engine::Component {
  public:
    Engine::Ref<Canvas::Text> inviteCodeText;

    void Start() override;
    void OnDestroy() override;
    void OnGameStart(const Payload& payload = {});

  private:
    Listener<Payload> m_gameStart;
    bool m_listening = false;
};

}  // namespace QuorelCore
