/*
 * Owns the lobby screen's life and prepares the scene behind it. Messages on the two buses lead to
 * OpenUI, CloseUI and RefreshState, while Game_Start runs the whole sequence of lobby, camera,
 * background, sign-in check and pop-ups. OpenUI puts the surrounding screens into their lobby
 * state before the lobby itself opens. The camera has to be placed before the background is laid,
 * since the background is centred on it.
 */
#include "shell/MainUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/resources/AssetLoader.h"
#include "shell/MainModel.h"
#include "shell/MainUI.h"
#include "shell/ShellSeams.h"
#include "tween/Shortcuts.h"

namespace ProjectApp {

// The unchecked cast holds because MakeUI creates nothing but a MainUI; with no screen held the
// result is null.
MainUI* MainUICtrl::ui() const {
    return static_cast<MainUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> MainUICtrl::MakeUI() {
    return CreateUI<MainUI>();
}

void MainUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<MainModel*>(moduleMgr->GetModel("MainModel"));
    }
}

void MainUICtrl::AddListener() {
    listeners.Add<&MainUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_MainUI_Open, this);
    listeners.Add<&MainUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_MainUI_Close, this);
    listeners.Add<&MainUICtrl::RefreshState>(uiCtrlDispatcher, UICtrlMsg::PaypalStateRefresh, this);
    listeners.Add<&MainUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

void MainUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A lobby that is still open is left alone and no message is repeated. One that is held but
    // already closed is replaced by a new screen.
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    m_ui = MakeUI();
    // These messages take back what the play entry switched on, and they go out before Open.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(0));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::FilghtItemUI_Close);
    ctrlDispatcher->Dispatch(CtrlMsg::MM_BackBtn, QuorelCore::Payload(false));
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void MainUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    BaseUICtrl::CloseUI(arg);
}

void MainUICtrl::RefreshState(const QuorelCore::Payload& /*arg*/) {
    // A lobby that is not open needs no refresh, because OnOpenBefore sets the shop buttons on the
    // next opening.
    if (MainUI* lobby = ui(); lobby != nullptr && lobby->isOpen) {
        lobby->SetShopBtnState();
    }
}

void MainUICtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    OpenUI({});
    PlaceCamera();
    LayBackground();
    ShellSeams::SignCheck();
    // The game-start pop-ups (the raffle among them) follow the run's first lobby, once.
    if (!gameStartProcessSent) {
        // The flag is set before the dispatch, so a listener that raises Game_Start again cannot
        // send the pop-ups twice.
        gameStartProcessSent = true;
        ctrlDispatcher->Dispatch(CtrlMsg::GameStartProcess);
    }
}

void MainUICtrl::PlaceCamera() {
    QuorelCore::CameraMgr* cameras = QuorelCore::CameraMgr::Instance();
    Engine::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    // The parent is moved, not the camera, so the camera keeps its own offset from it.
    if (Engine::SceneObject* parent = camera->GetSceneObject()->Parent()) {
        parent->GetTransform().SetPosition({-0.35f, 0.5f, 0.0f});
    }
    cameras->SetWorldRaycasterEnabled(true);
}

// The background fills the camera's view, and its glow turns once in six minutes, for ever.
void MainUICtrl::LayBackground() {
    QuorelCore::AssetLoader* loader =
        ShellSeams::mainSceneLoader ? ShellSeams::mainSceneLoader() : nullptr;
    Engine::SceneObject* bg = loader != nullptr ? loader->GetCacheSceneObject(BgPath) : nullptr;
    if (bg == nullptr) {
        return;
    }
    mBgRoot = bg;
    Engine::SceneObject* spark = bg->FindChild("BgSparkEffect");
    mBgSparkEffect = spark;
    if (spark != nullptr) {
        // The target is a full 360 degrees, which a shortest-path rotation would treat as no turn
        // at all; FastBeyond360 makes it count. The link ties the tween to the spark object, so
        // the endless loop does not outlive it.
        Tween::LocalRotate(spark->GetTransform(), {0.0f, 0.0f, 360.0f}, BgSparkTurnSeconds,
                           Tween::RotateMode::FastBeyond360)
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(-1, Tween::LoopType::Restart)
            .SetLink(spark);
    }
    QuorelCore::CameraMgr* cameras = QuorelCore::CameraMgr::Instance();
    Engine::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    const auto* renderer = bg->GetComponent<Engine::SpriteRenderer>();
    // Without a camera or a sprite the background keeps its place and size, but the glow started
    // above still turns.
    if (camera == nullptr || renderer == nullptr || renderer->sprite == nullptr) {
        return;
    }
    const Engine::Vector3 cameraPos = camera->GetSceneObject()->GetTransform().Position();
    bg->GetTransform().SetPosition({cameraPos.x, cameraPos.y, 0.0f});
    const Engine::Vector2 spriteSize = renderer->sprite->WorldSize();
    // orthographicSize is half the view's height. With 5 on a 1080 by 1920 screen the view is 10
    // high and 5.625 wide, so a sprite of 4 by 8 gets the scales 1.40625 and 1.25. The axes scale
    // separately: the view is filled exactly, and the picture may stretch.
    const float viewHeight = 2.0f * camera->orthographicSize;
    // Both sides are cast first, as an integer division would give 0 on a portrait screen.
    const float aspect = static_cast<float>(Engine::Application::ScreenWidth()) /
                         static_cast<float>(Engine::Application::ScreenHeight());
    if (spriteSize.x > 0 && spriteSize.y > 0) {
        bg->GetTransform().SetLocalScale(
            {viewHeight * aspect / spriteSize.x, viewHeight / spriteSize.y, 0.0f});
    }
}

}  // namespace ProjectApp
