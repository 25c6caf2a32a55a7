/*
 * Gives screen tests a small package to open, a screen and controller that record the calls made
 * on them, and a fixture that sets up the screen manager. A test builds a JournalUICtrl from
 * ScreenInfo() settings; its MakeUI() creates a JournalUI, which appends its hooks to the journal
 * it was given. The fixture writes the open, close, hide and display events to its own journal.
 * Passing that same vector to the controllers puts hooks and events in one ordered list, which
 * Journaled() and IndexOf() search.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"

namespace BrixelTest {

// A screen package for the screen tests: a full screen with a button and a nested component
// holding another button, and a small sub-screen.
inline constexpr const char* kScreenPackage = R"({
  "name": "T900_screens", "id": "t900scrn",
  "items": [
    {"id": "btn0", "name": "btn_close", "kind": "button", "size": [100, 40]},
    {"id": "inn0", "name": "com_inner", "kind": "component", "size": [200, 200],
     "children": [{"index": 0, "kind": "button", "name": "btn_inner",
                   "url": "ui://T900_screens/btn_close", "position": [20, 30]}]},
    {"id": "scr0", "name": "com_screen", "kind": "component", "size": [720, 1280],
     "children": [
       {"index": 0, "kind": "graph", "name": "bg", "size": [720, 1280]},
       {"index": 1, "kind": "button", "name": "btn_close", "url": "ui://T900_screens/btn_close",
        "position": [10, 10]},
       {"index": 2, "kind": "component", "name": "com_inner", "url": "ui://T900_screens/com_inner"}
     ]},
    {"id": "sub0", "name": "com_sub", "kind": "component", "size": [100, 100]}
  ]
})";

// A screen that writes every hook into a shared journal as "<name>:<hook>".
class JournalUI : public QuorelCore::BaseUI {
  public:
    // The journal is not owned and may be null; if given, it has to outlive the screen. The name
    // is copied into m_name first and moved into uiName only in the body, so both end up with the
    // full text.
    JournalUI(QuorelCore::BaseUICtrl& ctrl, std::string name, QuorelCore::UIInfo settings,
              std::vector<std::string>* journal)
        : BaseUI(ctrl), m_settings(std::move(settings)), m_journal(journal), m_name(name) {
        uiName = std::move(name);
    }

    // Runs inside OnUpdate, OnOpen or OnBind when set.
    std::function<void(JournalUI&)> onUpdate;
    std::function<void(JournalUI&)> onOpen;
    std::function<void(JournalUI&)> onBind;
    // What the hooks saw.
    bool ctrlSeenInSetUIInfo = false;
    // Starts as true, so a false value proves that OnDestroy ran and found no baseUI. The flag
    // above starts as false for the same reason: only a SetUIInfo call that sees a controller can
    // turn it on.
    bool baseUISeenInOnDestroy = true;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override {
        ctrlSeenInSetUIInfo = baseUICtrl != nullptr;
        // Replaces the whole struct, so values that were in it before the call are lost and the
        // test's settings count.
        info = m_settings;
        Write("SetUIInfo");
    }
    void Assignment() override {
        // The base step runs before the line is written, so "Assignment" in the journal means that
        // the base part has finished. UnAssignment follows the same order.
        BaseUI::Assignment();
        Write("Assignment");
    }
    void UnAssignment() override {
        BaseUI::UnAssignment();
        Write("UnAssignment");
    }
    void OnNew() override { Write("OnNew"); }
    void OnInit() override { Write("OnInit"); }
    void OnBind() override {
        // The hook is noted before its callback runs, so lines that the callback sets off come
        // after it. OnOpen and OnUpdate do the same.
        Write("OnBind");
        if (onBind) {
            onBind(*this);
        }
    }
    void OnOpenBefore(const QuorelCore::Payload&) override { Write("OnOpenBefore"); }
    void OnOpen(const QuorelCore::Payload&) override {
        Write("OnOpen");
        if (onOpen) {
            onOpen(*this);
        }
    }
    void OnOpenUIAnimEnd() override { Write("OnOpenUIAnimEnd"); }
    void OnClose() override { Write("OnClose"); }
    void OnCloseUIAnimEnd() override { Write("OnCloseUIAnimEnd"); }
    void OnDestroy() override {
        baseUISeenInOnDestroy = baseUI != nullptr;
        Write("OnDestroy");
    }
    void OnHide() override { Write("OnHide"); }
    void OnDisplay(const QuorelCore::Payload&) override { Write("OnDisplay"); }
    void AddListener() override { Write("AddListener"); }
    void RemoveListener() override { Write("RemoveListener"); }
    void AddServerListener() override { Write("AddServerListener"); }
    void RemoveServerListener() override { Write("RemoveServerListener"); }
    void OnUpdate() override {
        Write("OnUpdate");
        if (onUpdate) {
            onUpdate(*this);
        }
    }

  private:
    void Write(const std::string& hook) {
        // Without a journal only the record is dropped; the callbacks and flags of the hooks still
        // work.
        if (m_journal != nullptr) {
            m_journal->push_back(m_name + ":" + hook);
        }
    }

    QuorelCore::UIInfo m_settings;
    std::vector<std::string>* m_journal;
    std::string m_name;
};

// A controller of JournalUI screens with settings the test chooses; each screen it makes is
// remembered in `made`.
class JournalUICtrl : public QuorelCore::BaseUICtrl {
  public:
    JournalUICtrl(std::string name, QuorelCore::UIInfo settings,
                  std::vector<std::string>* journal = nullptr)
        : settings(std::move(settings)), m_name(std::move(name)), m_journal(journal) {
        // Built from m_name because the parameter has already been moved from: "Shop" gives
        // "ShopCtrl".
        ctrlName = m_name + "Ctrl";
    }

    QuorelCore::UIInfo settings;
    // Weak pointers, so remembering a screen does not keep it alive and a test can see through
    // expired() whether it was freed.
    std::vector<std::weak_ptr<JournalUI>> made;
    int failedOpens = 0;

    // The cast is unchecked. It holds as long as MakeUI() creates nothing but JournalUI screens,
    // and a null pointer stays null.
    JournalUI* Held() const { return static_cast<JournalUI*>(HeldUI()); }

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override {
        // The settings are read at each creation and the screen keeps its own copy, so changing
        // them affects the next screen and not one already made.
        auto ui = CreateUI<JournalUI>(m_name, settings, m_journal);
        made.push_back(ui);
        return ui;
    }
    void OnOpenUIFailed() override {
        // Counted in addition to the base handling, which still runs afterwards.
        ++failedOpens;
        BaseUICtrl::OnOpenUIFailed();
    }
    void OnInit() override {}
    void OnDispose() override {}

  private:
    std::string m_name;
    std::vector<std::string>* m_journal;
};

// Settings of a screen of the test package.
inline QuorelCore::UIInfo ScreenInfo(QuorelCore::UILayerType layer = QuorelCore::UILayerType::Top) {
    QuorelCore::UIInfo info;
    // Both names must match the package text above. The fields not set here keep the defaults of
    // UIInfo, and a test that wants the small screen changes assetName to com_sub.
    info.packageName = "T900_screens";
    info.assetName = "com_screen";
    info.layerType = layer;
    return info;
}

// An engine with the screen manager set up over the test package, recording the screen events.
class ScreenFixture : public EngineSingletonFixture {
  protected:
    ScreenFixture() {
        // The package file is written first, so it is already on disk when the manager is set up
        // and screens are opened.
        WriteResource("UI/T900_screens.json", kScreenPackage);
        mgr = QuorelCore::UIMgr::Instance();
        mgr->Init();
        // World taps start switched on, as the lobby switches them when it starts.
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        Listen(QuorelCore::AppMsg::UIEvent_UIOpen, "UIOpen");
        Listen(QuorelCore::AppMsg::UIEvent_UIClose, "UIClose");
        Listen(QuorelCore::AppMsg::UIEvent_UIHide, "UIHide");
        Listen(QuorelCore::AppMsg::UIEvent_UIDisplay, "UIDisplay");
    }
    ~ScreenFixture() override {
        // The listeners capture this fixture and write to its journal, so they are taken off while
        // both still exist. This body runs before the members and the base fixture are destroyed.
        for (const auto& [id, listener] : m_listeners) {
            QuorelCore::AppDispatcher::Instance()->RemoveListener(id, listener);
        }
    }

    static bool WorldTapsOn() { return QuorelCore::CameraMgr::Instance()->IsEnabledWorldRaycast(); }

    bool Journaled(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }
    // Gives the position of the first match, or -1 if there is none. When comparing the order of
    // two lines, check that both are present, because a missing one counts as earlier than any
    // other. For a repeated hook only its first occurrence is found.
    int IndexOf(const std::string& line) const {
        auto found = std::find(journal.begin(), journal.end(), line);
        return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
    }

    QuorelCore::UIMgr* mgr = nullptr;
    std::vector<std::string> journal;

  private:
    void Listen(uint32_t id, std::string event) {
        auto listener = QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [this, event](const QuorelCore::Payload& payload) {
                // This form of any_cast throws std::bad_any_cast unless the payload holds exactly
                // a BaseUI pointer; a pointer stored as a derived type does not match. A screen
                // named Shop that opens is noted as "Shop:UIOpen".
                auto* ui = std::any_cast<QuorelCore::BaseUI*>(payload);
                journal.push_back(ui->uiName + ":" + event);
            });
        QuorelCore::AppDispatcher::Instance()->AddListener(id, listener);
        // The listener is kept together with its id, because the destructor needs both to remove
        // it.
        m_listeners.emplace_back(id, listener);
    }

    std::vector<std::pair<uint32_t, QuorelCore::Listener<QuorelCore::Payload>>> m_listeners;
};

}  // namespace BrixelTest
