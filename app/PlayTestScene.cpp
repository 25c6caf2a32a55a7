/*
 * Plays one move by itself and judges whether the score on screen followed it. BeforeFrame is a
 * state machine that does at most one step per frame: it leaves the lobby, waits for the level to
 * settle, clicks a group, waits again and calls Check. The picture and score text saved at the
 * click are what Check later compares with. Each ending, good or bad, leaves a line in mOutcome
 * and stops in Done.
 */
#include "PlayTestScene.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/module/ModuleMgr.h"
#include "data/state/PreferencesMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "presentation/media/CameraMgr.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/TopBarUI.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "puzzle/screens/binders/G007_help/com_help.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"

namespace {

// Frames for the top bar's intro after the start drop, and for the count-up after the click.
constexpr long kSettleFrames = 150;
constexpr long kCountFrames = 150;

// Looks the bar up afresh on each call and gives null while its controller or its screen is
// missing.
ProjectApp::TopBarUI* Bar() {
    auto* ctrl =
        QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::TopBarUICtrl>("TopBarUICtrl");
    return ctrl != nullptr ? ctrl->ui() : nullptr;
}

// The score text's rectangle in the picture's pixels.
struct Box {
    // The right and bottom edges are exclusive, as the loops in DifferentPixels read them.
    int x0, y0, x1, y1;
};
// Takes two opposite corners of the text in root coordinates and scales them from design size to
// picture size. In a picture twice the design width, x = 100 becomes 200.
Box ScoreBox(const Toolkit::TextField& text, const Engine::PixelImage& image) {
    const Engine::Vector2 a = text.LocalToRoot({0, 0});
    const Engine::Vector2 b = text.LocalToRoot({text.Width(), text.Height()});
    const float sx = static_cast<float>(image.width) / Toolkit::Root::kDefaultDesignWidth;
    const float sy = static_cast<float>(image.height) / Toolkit::Root::kDefaultDesignHeight;
    return {static_cast<int>(a.x * sx), static_cast<int>(a.y * sy), static_cast<int>(b.x * sx),
            static_cast<int>(b.y * sy)};
}

// Returns -1 when the pictures differ in size. Check asks for a count above zero, so that case
// fails like an unchanged picture.
int DifferentPixels(const Engine::PixelImage& a, const Engine::PixelImage& b, const Box& box) {
    if (a.width != b.width || a.height != b.height) {
        return -1;
    }
    int n = 0;
    // Clamping keeps a box that reaches past the picture from reading pixels outside it; a box
    // wholly outside counts 0.
    for (int y = std::max(0, box.y0); y < std::min(a.height, box.y1); ++y) {
        for (int x = std::max(0, box.x0); x < std::min(a.width, box.x1); ++x) {
            n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

void PlayTestScene::BeforeFrame() {
    switch (mStep) {
        case Step::Lobby: {
            // The first lobby shows the day's sign-in over it: a player closes it first.
            auto* signIn = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::SignInUICtrl>(
                "SignInUICtrl");
            if (signIn != nullptr && signIn->ui() != nullptr && !signIn->ui()->isClose &&
                signIn->ui()->ui != nullptr) {
                // Stays in this step after the click, so the next frame looks again and play is
                // pressed only once the sign-in is gone.
                signIn->ui()->ui->btn_close->DispatchEvent(Toolkit::EventType::Click);
                break;
            }
            auto* lobby =
                QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
            if (lobby != nullptr && lobby->ui() != nullptr && lobby->ui()->isOpen &&
                lobby->ui()->ui != nullptr) {
                lobby->ui()->ui->btn_play->DispatchEvent(Toolkit::EventType::Click);
                mStep = Step::Settle;
            }
            break;
        }
        case Step::Settle: {
            // A new player's first game waits for the help: its OK.
            auto* help =
                QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::HelpUICtrl>("HelpUICtrl");
            // The help is optional: without its screen the step goes straight on to the wait.
            if (help != nullptr && help->ui() != nullptr && help->ui()->ui != nullptr) {
                help->ui()->ui->btn_ok->DispatchEvent(Toolkit::EventType::Click);
            }
            ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
            if (world == nullptr || Bar() == nullptr || world->Level().IsPlayingStartAni()) {
                // Any unsettled frame starts the count again, so the click needs 150 settled
                // frames in a row.
                mWait = 0;
            } else if (++mWait >= kSettleFrames) {
                mStep = Step::Click;
            }
            break;
        }
        case Step::Click:
            // The picture has to be taken first: it is the state before the click, and
            // ClickLargestGroup uses its height.
            if (Engine::ScreenCapture::CaptureScreenshot(mBefore) && ClickLargestGroup()) {
                // The click is only queued so far, so the bar still shows the old score.
                mScoreBefore = Bar()->mScoreText->Text();
                mWait = 0;
                mStep = Step::Count;
            } else {
                mOutcome = "[PlayTestScene]no group to click";
                mStep = Step::Done;
            }
            break;
        case Step::Count:
            // The count was zeroed at the click, so the check runs on the 150th frame after it.
            if (++mWait >= kCountFrames) {
                Check();
                mStep = Step::Done;
            }
            break;
        case Step::Done:
            break;
    }
}

// The press and release a mouse makes, queued on the window's own event queue.
bool PlayTestScene::ClickLargestGroup() {
    const std::vector<ProjectApp::Vector2Int> group =
        ProjectApp::GamePlayWorld::Instance()->Level().GetMaxCells();
    Engine::Camera* camera = QuorelCore::CameraMgr::Instance()->MainCamera();
    SDL_Window* window =
        SDL_GetMouseFocus() != nullptr ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    // A single block is no group to click. The size test also guarantees that front() below has a
    // cell to return.
    if (group.size() < 2 || camera == nullptr) {
        return false;
    }
    const Engine::Vector3 at = camera->WorldToScreenPoint(
        ProjectApp::LevelEntity::CoordinateToPos(group.front().x, group.front().y));
    const int height = mBefore.height;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window != nullptr ? SDL_GetWindowID(window) : 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        // The screen point counts y from the bottom and the mouse event from the top. With a
        // height of 720, a point at 200 becomes 520.
        event.button.y = static_cast<Sint32>(static_cast<float>(height) - at.y);
        // A negative result means the event was not queued; the caller then ends the run without a
        // check.
        if (SDL_PushEvent(&event) < 0) {
            return false;
        }
    }
    return true;
}

void PlayTestScene::Check() {
    ProjectApp::TopBarUI* bar = Bar();
    Engine::PixelImage after;
    if (bar == nullptr || !Engine::ScreenCapture::CaptureScreenshot(after)) {
        mOutcome = "[PlayTestScene]no top bar or no frame after the click";
        return;
    }
    const std::string text = bar->mScoreText->Text();
    const std::string score = std::to_string(ProjectApp::PreferencesMgr::Instance()->exp());
    // Both pictures are compared over one box, worked out from the text's present place and the
    // later picture's size.
    const int changed = DifferentPixels(mBefore, after, ScoreBox(*bar->mScoreText, after));
    char line[256];
    std::snprintf(line, sizeof line,
                  "[PlayTestScene]score text %s -> %s (score %s), %d pixels of the score changed",
                  mScoreBefore.c_str(), text.c_str(), score.c_str(), changed);
    mOutcome = line;
    // All three must hold: the text equals the stored score, it differs from the old text, and its
    // pixels changed. Going from "0" to "40" with 40 stored passes if at least one pixel differs.
    mPassed = text == score && text != mScoreBefore && changed > 0;
    if (mPassed) {
        mOutcome += "; the score region shows the new score";
    }
}
