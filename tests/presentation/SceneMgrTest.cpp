#include "presentation/SceneMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using QuorelCore::SceneMgr;

std::vector<std::string> journal;

// A scene that writes its disposal into the journal under its tag.
class TaggedScene : public QuorelCore::BaseScene {
  public:
    TaggedScene(int32_t index, std::string tag) : m_index(index), m_tag(std::move(tag)) {}

    int32_t SceneIdx() const override { return m_index; }
    int32_t PreLoadId() const override { return m_index; }
    QuorelCore::AssetLoader* GetLoader() override { return nullptr; }
    void OnEnter() override {}
    void OnLeave() override {}
    void OnSwitchSceneComplete(const QuorelCore::Payload&) override {}
    void Dispose() override { journal.push_back(m_tag + ".Dispose"); }

    const std::string& Tag() const { return m_tag; }

  private:
    int32_t m_index;
    std::string m_tag;
};

std::string TagAt(int32_t index) {
    auto* scene = dynamic_cast<TaggedScene*>(SceneMgr::Instance()->GetScene(index));
    return scene != nullptr ? scene->Tag() : "";
}

class SceneMgrTest : public ::testing::Test {
  protected:
    SceneMgrTest() { journal.clear(); }
    ~SceneMgrTest() override { SceneMgr::Instance()->Dispose(); }

    BrixelTest::LogCapture log;
};

TEST_F(SceneMgrTest, AScenesIndexNotItsRegistrationOrderFilesIt) {
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(2, "play"));
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(0, "start"));
    EXPECT_EQ(TagAt(0), "start");
    EXPECT_EQ(TagAt(2), "play");
}

TEST_F(SceneMgrTest, ATakenIndexKeepsItsFirstScene) {
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(1, "first"));
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(1, "second"));
    EXPECT_EQ(TagAt(1), "first");
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SceneMgrTest, AMissingIndexIsLoggedAsAnError) {
    EXPECT_EQ(SceneMgr::Instance()->GetScene(3), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{"[SceneMgr]No Have This Scene: 3"});
}

TEST_F(SceneMgrTest, DisposeDisposesEveryFiledSceneAndTheNextManagerStartsEmpty) {
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(0, "start"));
    SceneMgr::Instance()->AddScene(std::make_unique<TaggedScene>(1, "lobby"));
    SceneMgr::Instance()->Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"start.Dispose", "lobby.Dispose"}));
    EXPECT_EQ(SceneMgr::Instance()->GetScene(0), nullptr);
}

}  // namespace
