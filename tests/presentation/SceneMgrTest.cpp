/*
 * Takes the scene manager through registration, first entry, switching and disposal, and checks
 * the order of what happens on the way. Scenes and event listeners write to one shared journal, so
 * hooks and broadcast events can be compared as a single sequence. InitialMain() enters scene 0
 * within the call and completes a frame later, while SwitchScene() completes after a tenth of a
 * second. The tests therefore step frames for the first and run for a length of time for the
 * second.
 */
#include "presentation/resources/SceneMgr.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneSwitchMgr.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::Payload;
using QuorelCore::SceneMgr;

// Kept at file scope because both the scenes and the listeners append to it. The fixture clears it
// before each test, and some tests clear it again so that only a later step is compared.
std::vector<std::string> journal;

// A scene that notes its hooks.
class NotingScene : public QuorelCore::BaseScene {
  public:
    explicit NotingScene(int32_t index) : m_index(index) {}
    int32_t SceneIdx() const override { return m_index; }
    int32_t PreLoadId() const override { return m_index; }
    // The loader is a member, so each scene hands out its own and the pointer is good only while
    // that scene lives.
    QuorelCore::AssetLoader* GetLoader() override { return &m_loader; }
    void OnEnter() override { Note("OnEnter"); }
    void OnLeave() override { Note("OnLeave"); }
    void OnSwitchSceneComplete(const Payload&) override { Note("OnSwitchSceneComplete"); }
    void Dispose() override { Note("Dispose"); }

  private:
    void Note(const std::string& hook) const {
        journal.push_back("Scene" + std::to_string(m_index) + "." + hook);
    }
    int32_t m_index;
    QuorelCore::AssetLoader m_loader;
};

class SceneMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    SceneMgrTest() {
        journal.clear();
        // Listening starts in the constructor, before a test body adds scenes, so the events of
        // the first entry are recorded too.
        for (uint32_t id : {AppMsg::UI_DisplayLoadingUI, AppMsg::Scene_Switch}) {
            AppDispatcher::Instance()->AddListener(
                id, AppDispatcher::ListenerType::FromFunction([id](const Payload& payload) {
                    std::string text = id == AppMsg::Scene_Switch ? "Scene_Switch" : "Loading";
                    // The pointer form of any_cast gives null instead of throwing when the payload
                    // holds another type or nothing. An event with an index is noted as
                    // "Scene_Switch:0", one without as plain "Loading".
                    if (const int32_t* index = std::any_cast<int32_t>(&payload)) {
                        text += ":" + std::to_string(*index);
                    }
                    journal.push_back(text);
                }));
        }
    }
    SceneMgr& Scenes() { return *SceneMgr::Instance(); }
};

TEST_F(SceneMgrTest, InitialEntryShowsLoadingThenEntersAndCompletesNextFrame) {
    // Scene 1 goes in first, so entering scene 0 shows that the index picks the starting scene and
    // not the order of adding.
    Scenes().AddScene(std::make_unique<NotingScene>(1));
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().InitialMain();
    EXPECT_EQ(std::vector<std::string>({"Loading", "Scene0.OnEnter"}), journal);
    EXPECT_EQ(0, Scenes().GetCurrSceneIdx());
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>(
                  {"Loading", "Scene0.OnEnter", "Scene_Switch:0", "Scene0.OnSwitchSceneComplete"}),
              journal);
    EXPECT_EQ(std::vector<std::string>({"[SceneMgr]Start To Init Main Scene 0 Idx"}),
              Log().Texts());
}

TEST_F(SceneMgrTest, InitialEntryWithoutScenesDoesNothing) {
    Scenes().InitialMain();
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(SceneMgrTest, SwitchLeavesTheOldSceneFirstAndCompletesAfterATenthOfASecond) {
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().AddScene(std::make_unique<NotingScene>(1));
    Scenes().InitialMain();
    RunFrames(1);
    journal.clear();

    Scenes().SwitchScene(1);
    EXPECT_EQ(std::vector<std::string>({"Scene0.OnLeave", "Loading", "Scene1.OnEnter"}), journal);
    RunFor(0.05);
    // After 0.05 s the tenth of a second is not over, so the journal still has its three lines.
    // Another 0.1 s makes 0.15 s in total, which is past the delay.
    EXPECT_EQ(3u, journal.size());
    RunFor(0.1);
    EXPECT_EQ("Scene1.OnSwitchSceneComplete", journal.back());
}

TEST_F(SceneMgrTest, SwitchToTheCurrentOrAMissingSceneIsRefused) {
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().InitialMain();
    RunFrames(1);
    journal.clear();
    Log().Clear();

    Scenes().SwitchScene(0);
    Scenes().SwitchScene(5);
    // Well beyond the tenth of a second that a switch takes, so a completion scheduled in spite of
    // the refusal would appear in the journal.
    RunFor(0.5);
    EXPECT_TRUE(journal.empty());
    // Each request is logged before it is judged. A repeated scene then adds one line, while an
    // unknown index adds two: one from the lookup and one from the refusal.
    EXPECT_EQ(std::vector<std::string>({"[SceneMgr]Switch Scene To 0 Idx",
                                        "[SceneMgr]Set Scene Failed: Switch Repetitive Scene",
                                        "[SceneMgr]Switch Scene To 5 Idx",
                                        "[SceneMgr]No Have This Scene: 5",
                                        "[SceneMgr]Set Scene Failed: Scene Is Null"}),
              Log().Texts());
}

TEST_F(SceneMgrTest, ATakenIndexKeepsItsFirstScene) {
    auto first = std::make_unique<NotingScene>(0);
    // The raw pointer is taken before the move, because the unique_ptr is empty once the scene has
    // been handed over.
    QuorelCore::BaseScene* kept = first.get();
    Scenes().AddScene(std::move(first));
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    EXPECT_EQ(kept, Scenes().GetScene(0));
}

TEST_F(SceneMgrTest, DisposeWhileTheEntryWaitsCompletesNothing) {
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().InitialMain();
    // Disposal falls between the entry and the frame that would complete it. The two frames that
    // follow must add neither Scene_Switch nor the completion hook.
    Scenes().Dispose();
    RunFrames(2);
    EXPECT_EQ(std::vector<std::string>({"Loading", "Scene0.OnEnter", "Scene0.Dispose"}), journal);
}

TEST_F(SceneMgrTest, AScenesIndexNotItsRegistrationOrderFilesIt) {
    // Index 1 is left out and 2 comes first, so a lookup by position in the list would miss:
    // GetScene(2) has to work with only two scenes added.
    Scenes().AddScene(std::make_unique<NotingScene>(2));
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    EXPECT_EQ(0, Scenes().GetScene(0)->SceneIdx());
    EXPECT_EQ(2, Scenes().GetScene(2)->SceneIdx());
}

TEST_F(SceneMgrTest, AMissingIndexIsLoggedAsAnError) {
    EXPECT_EQ(nullptr, Scenes().GetScene(3));
    EXPECT_EQ(std::vector<std::string>{"[SceneMgr]No Have This Scene: 3"},
              Log().Texts(Engine::LogType::Error));
}

TEST_F(SceneMgrTest, DisposeDisposesEveryFiledSceneAndTheNextManagerStartsEmpty) {
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().AddScene(std::make_unique<NotingScene>(1));
    Scenes().Dispose();
    EXPECT_EQ(std::vector<std::string>({"Scene0.Dispose", "Scene1.Dispose"}), journal);
    // The instance is fetched anew here, and it must no longer know index 0.
    EXPECT_EQ(nullptr, Scenes().GetScene(0));
}

TEST_F(SceneMgrTest, ASwitchEmptiesTheDynamicCacheOnlyAfterATenthOfASecond) {
    QuorelCore::ResMgr& mgr = *QuorelCore::ResMgr::Instance();
    Scenes().AddScene(std::make_unique<NotingScene>(0));
    Scenes().AddScene(std::make_unique<NotingScene>(1));
    Scenes().InitialMain();
    // Empty references are enough, since only the presence of the keys is checked.
    mgr.AddDynamicCache("Prefab/Effect", QuorelCore::AssetRef());
    mgr.AddCache("Prefab/Block", QuorelCore::AssetRef());
    // These frames let the first entry complete, which must leave the dynamic cache alone;
    // emptying it belongs to a switch.
    RunFrames(2);
    EXPECT_TRUE(mgr.HasDynamicCache("Prefab/Effect"));

    Scenes().SwitchScene(1);
    RunFor(0.05);
    EXPECT_TRUE(mgr.HasDynamicCache("Prefab/Effect"));
    RunFor(0.1);
    EXPECT_FALSE(mgr.HasDynamicCache("Prefab/Effect"));
    EXPECT_TRUE(mgr.HasCache("Prefab/Block"));
    EXPECT_EQ("Scene1.OnSwitchSceneComplete", journal.back());
}

TEST_F(SceneMgrTest, TheCurrentLoaderIsTheCurrentScenes) {
    // With no scene entered yet there is no current loader, and the answer is null.
    EXPECT_EQ(nullptr, Scenes().GetCurrLoader());
    auto scene = std::make_unique<NotingScene>(0);
    QuorelCore::AssetLoader* loader = scene->GetLoader();
    Scenes().AddScene(std::move(scene));
    Scenes().InitialMain();
    EXPECT_EQ(loader, Scenes().GetCurrLoader());
}

}  // namespace
