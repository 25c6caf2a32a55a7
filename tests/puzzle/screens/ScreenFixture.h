#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/Random.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Object.h"

namespace BrixelTest {

// The game started past a login as the app reaches it, in the lobby, with the screens' and
// the gameplay's messages recorded by id. Rewarded videos go to a scripted advert service:
// each request is recorded by its tag and answered at once with `videoEarned`.
class ScreenFixture : public StartUpFixture {
  protected:
    struct Heard {
        uint32_t id;
        std::any payload;
    };

    void SetUp() override {
        QuorelCore::AppConst::IsConfigRollback = true;
        ProjectApp::PuzzleScreenUtil::videoPlayer =
            [this](const ProjectApp::PuzzleScreenUtil::VideoCallback& callback,
                   const std::string& tag) {
                videoTags.push_back(tag);
                if (callback) {
                    callback(videoEarned);
                }
            };
        Launch();
        // One board for every run: a generated level that happens to offer a prop or end at
        // once would otherwise change what the screens see.
        Engine::Random::InitState(20261228);
        Run(1.0);
        GiveLoginReply();
        Run(3.0);
        prefs = ProjectApp::PreferencesMgr::Instance();
        // A new game with its board, the help already seen.
        prefs->Set(ProjectApp::PreferencesField::hasPropTutorial, true);
        prefs->Set(ProjectApp::PreferencesField::isStartNewGame, true);
    }
    // Out of the puzzle, as the app's quit closes its screens while the toolkit still exists.
    void TearDown() override {
        ToCtrl(ProjectApp::CtrlMsg::MM_ExitCoreGame);
        RunFrames(1);
        ProjectApp::PuzzleScreenUtil::videoPlayer = nullptr;
        ProjectApp::PropSystem::usingPropIndex = -1;
    }

    // The lobby's play button: the lobby closes and the puzzle is entered.
    void Play() {
        auto* lobby =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->ui(), nullptr);
        Click(lobby->ui()->ui->btn_play);
        RunFrames(2);
        ASSERT_NE(ProjectApp::GamePlayWorld::Instance(), nullptr);
    }
    // Past the level's start drop.
    void PastStartDrop() {
        Run(3.0);
        while (ProjectApp::GamePlayWorld::Instance()->Level().IsPlayingStartAni()) {
            RunFrames(1);
        }
    }

    template <class T>
    static T* UICtrl(const char* name) {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<T>(name);
    }
    static void Click(Toolkit::Object* object) {
        ASSERT_NE(object, nullptr);
        object->DispatchEvent(Toolkit::EventType::Click);
    }
    static void ToScreens(uint32_t id, const std::any& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static void ToGame(uint32_t id, const std::any& payload = {}) {
        QuorelCore::GameDispatcher::Instance()->Dispatch(id, payload);
    }
    static void ToCtrl(uint32_t id, const std::any& payload = {}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
    }

    // Records the ids from now on, on the screens' bus and the gameplay bus.
    void Hear(std::initializer_list<uint32_t> screenIds, std::initializer_list<uint32_t> gameIds,
              std::initializer_list<uint32_t> ctrlIds = {}) {
        for (uint32_t id : screenIds) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(id, Recorder(screens, id));
        }
        for (uint32_t id : gameIds) {
            QuorelCore::GameDispatcher::Instance()->AddListener(id, Recorder(game, id));
        }
        for (uint32_t id : ctrlIds) {
            QuorelCore::CtrlDispatcher::Instance()->AddListener(id, Recorder(ctrl, id));
        }
    }
    static int Count(const std::vector<Heard>& list, uint32_t id) {
        int n = 0;
        for (const Heard& h : list) {
            n += h.id == id ? 1 : 0;
        }
        return n;
    }
    int LogCount(const std::string& part) {
        int n = 0;
        for (const std::string& text : Log().Texts()) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    ProjectApp::PreferencesMgr* prefs = nullptr;
    bool videoEarned = true;
    std::vector<std::string> videoTags;
    std::vector<Heard> screens;
    std::vector<Heard> game;
    std::vector<Heard> ctrl;

  private:
    static QuorelCore::UICtrlDispatcher::ListenerType Recorder(std::vector<Heard>& list,
                                                               uint32_t id) {
        return QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
            [&list, id](const std::any& payload) {
                list.push_back({id, payload});
            });
    }
};

}  // namespace BrixelTest
