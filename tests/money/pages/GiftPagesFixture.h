#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "core/bus/ListenerSet.h"
#include "core/bus/UICtrlDispatcher.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/roads/GiftShopFixture.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "presentation/screens/pages/MmCanvas.h"

namespace BrixelTest {

// A bridge that records toasts, statistic events, copies and shares.
class PageChannel : public QuorelCore::BaseChannel {
  public:
    struct Records {
        std::vector<std::string> toasts;
        std::vector<std::string> events;
        std::vector<std::string> copies;
        std::vector<std::string> shares;
    };
    explicit PageChannel(Records& records) : m_records(records) {}
    void toast(std::string_view text) override { m_records.toasts.emplace_back(text); }
    void onEvent(std::string_view key) override { m_records.events.emplace_back(key); }
    void copy(std::string_view text, std::string_view hint) override {
        m_records.copies.push_back(std::string(text) + "|" + std::string(hint));
    }
    void share(std::string_view json) override { m_records.shares.emplace_back(json); }

  private:
    Records& m_records;
};

// The game past its login with requests recorded (GiftShopFixture), the money canvas in the
// scene with the template controller's root under it, and a bridge that records what the pages
// ask of it.
class GiftPagesFixture : public GiftShopFixture {
  protected:
    void SetUp() override {
        GiftShopFixture::SetUp();
        QuorelCore::Channel::Init(std::make_unique<PageChannel>(native));
        // The game makes its money canvas at start-up; without it, the test makes one.
        if (QuorelCore::MmCanvas::Instance() == nullptr) {
            Engine::SceneObject::Create("MmCanvas")->AddComponent<QuorelCore::MmCanvas>();
        }
        canvas = QuorelCore::MmCanvas::Instance()->GetSceneObject();
        ProjectApp::MmUIToolCtrl* tool = ProjectApp::MmUIToolCtrl::Instance();
        ASSERT_NE(tool, nullptr);
        tool->InitMmRootUI(*canvas);
        ASSERT_NE(tool->MmRootUI(), nullptr);
    }

    void TearDown() override {
        heard.RemoveAll();
        GiftShopFixture::TearDown();
    }
    // Hears a screen message for the test's life.
    template <class F>
    void Hear(uint32_t id, F onMessage) {
        heard.Add(QuorelCore::UICtrlDispatcher::Instance(), id,
                  QuorelCore::Listener<QuorelCore::Payload>::FromFunction(std::move(onMessage)));
    }

    Engine::SceneObject* Open(std::string_view path) {
        Engine::SceneObject* page = ProjectApp::MmUIToolCtrl::OpenTemplate(path);
        EXPECT_NE(page, nullptr) << path;
        Step(0.1);
        return page;
    }
    static Engine::SceneObject* Root() { return ProjectApp::MmUIToolCtrl::Instance()->MmRootUI(); }
    // The page of that template under the root, or null.
    static Engine::SceneObject* Page(std::string_view name) {
        return Root()->FindChild(std::string(name) + "(Clone)");
    }
    static Engine::SceneObject* Part(Engine::SceneObject* page, std::string_view path) {
        Engine::SceneObject* part = page == nullptr ? nullptr
                                    : path == "."   ? page
                                                    : page->FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    void Press(Engine::SceneObject* page, std::string_view path) {
        if (Engine::SceneObject* part = Part(page, path)) {
            part->GetComponent<Canvas::Button>()->Press();
        }
        Step(0.1);
    }
    static std::string TextOf(Engine::SceneObject* page, std::string_view path) {
        Engine::SceneObject* part = Part(page, path);
        return part != nullptr ? part->GetComponent<Canvas::Text>()->text : std::string();
    }
    static void Type(Engine::SceneObject* page, std::string_view path, std::string text) {
        if (Engine::SceneObject* part = Part(page, path)) {
            part->GetComponent<Canvas::InputField>()->text = std::move(text);
        }
    }

    QuorelCore::ListenerSet heard;
    PageChannel::Records native;
    Engine::SceneObject* canvas = nullptr;
};

}  // namespace BrixelTest
