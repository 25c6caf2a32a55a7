#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/UICtrlDispatcher.h"
#include "data/TableRows.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/SceneObject.h"
#include "money/MoneyFixture.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/roads/PPCardCtrl.h"
#include "native/Channel.h"
#include "support/RecordingChannel.h"

namespace BrixelTest {

// A bridge that keeps the toasts, the events with their parameters and the pages opened.
class PpCardChannel : public RecordingChannel {
  public:
    PpCardChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts,
                  std::vector<std::string>& web)
        : RecordingChannel(sent), m_sent(sent), m_toasts(toasts), m_web(web) {}
    void toast(std::string_view text) override { m_toasts.emplace_back(text); }
    void onEventParam(std::string_view key, std::string_view value) override {
        m_sent.push_back(std::string(key) + ":" + std::string(value));
    }
    void openWebPage(std::string_view url) override { m_web.emplace_back(url); }
    std::string ver() override { return "1.5.0"; }

  private:
    std::vector<std::string>& m_sent;
    std::vector<std::string>& m_toasts;
    std::vector<std::string>& m_web;
};

// The game past its login, with the money canvas the start-up makes and its pages' root, and the PP
// cards of the game's content: 1 ($10 PayPal, 3 days, level 20, 100 videos), 2 ($50 Amazon), 3
// ($100 PayPal), 4 ($200 Amazon).
class PpCardPagesFixture : public MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<PpCardChannel>(statistics, toasts, web));
        tool = ProjectApp::MmUIToolCtrl::Instance();
        ASSERT_NE(tool, nullptr);
        ASSERT_NE(tool->MmRootUI(), nullptr);
        ctrl = ProjectApp::PPCardCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        RunFrames(1);
    }

    Engine::SceneObject* Root() const { return tool->MmRootUI(); }
    // The page opened from the template of that name, or null.
    Engine::SceneObject* Page(std::string_view name) const {
        return Root()->FindChild(std::string(name) + "(Clone)");
    }
    template <class T>
    T* PageOf(std::string_view name) const {
        Engine::SceneObject* page = Page(name);
        return page != nullptr ? page->GetComponent<T>() : nullptr;
    }
    // The names of the pages up, in order.
    std::vector<std::string> Pages() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Root()->ChildCount(); ++i) {
            names.push_back(Root()->GetChild(i)->Name());
        }
        return names;
    }
    static void Press(Engine::SceneObject* page, std::string_view path) {
        ASSERT_NE(page, nullptr);
        Engine::SceneObject* object = path == "." ? page : page->FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Canvas::Button>()->Press();
    }
    static const ProjectApp::Data::PpCardVO& Card(int32_t id) {
        const ProjectApp::Data::PpCardVO* row =
            ProjectApp::Data::PpCardVOModel::Instance()->GetVO(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    static void Dispatch(uint32_t id, QuorelCore::Payload payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, std::move(payload));
    }
    // Meets card 1's level and video conditions (its login days are met by the login reply).
    void MeetCardOne() {
        prefs->Set(ProjectApp::PreferencesField::level, 20);
        prefs->Set(ProjectApp::PreferencesField::propUseCount, 100);
    }

    ProjectApp::MmUIToolCtrl* tool = nullptr;
    ProjectApp::PPCardCtrl* ctrl = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> web;
};

}  // namespace BrixelTest
