#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/Listener.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/BaseCtrl.h"
#include "core/module/BaseModel.h"
#include "presentation/BaseUICtrl.h"

namespace BrixelTest {

// The hooks a module ran, as "name.Hook", in one journal shared by the modules of a test.
using Journal = std::vector<std::string>;

inline constexpr uint32_t TestMsgId = 900001;
inline constexpr std::string_view TestServerMsg = "S2C_test";

// A module whose every hook writes to the journal. In AddListener it listens for TestMsgId (on
// the model bus for models, the controller bus for controllers) and in AddServerListener for
// TestServerMsg, both through the base's listener set, which the base empties in Dispose; the
// Remove hooks only write. `throwIn` names a hook that throws.
template <class Base>
class Recording : public Base {
  public:
    explicit Recording(Journal& journal, std::string throwIn = {})
        : m_journal(journal), m_throwIn(std::move(throwIn)) {}

    int heard = 0;
    int serverHeard = 0;
    // Whether the registry was cached when OnInit / OnReadData ran.
    bool hadRefsInInit = false;
    bool hadRefsInReadData = false;

    void OnTestMsg(const QuorelCore::Payload&) { ++heard; }
    void OnServerMsg(const QuorelCore::BaseS2CJsonProto&) { ++serverHeard; }

    QuorelCore::Listener<QuorelCore::Payload> BusListener() {
        return QuorelCore::Listener<QuorelCore::Payload>::template Of<&Recording::OnTestMsg>(this);
    }
    QuorelCore::WSNetDispatcher::ListenerType ServerListener() {
        return QuorelCore::WSNetDispatcher::ListenerType::template Of<&Recording::OnServerMsg>(
            this);
    }

  protected:
    void Assignment() override {
        Note("Assignment");
        Base::Assignment();
    }
    void UnAssignment() override {
        Note("UnAssignment");
        Base::UnAssignment();
    }
    void OnNew() override { Note("OnNew"); }
    void OnInit() override {
        hadRefsInInit = this->moduleMgr != nullptr;
        Note("OnInit");
    }
    void OnStartUp() override { Note("OnStartUp"); }
    void OnReadData() override {
        hadRefsInReadData = this->moduleMgr != nullptr;
        Note("OnReadData");
    }
    void OnStartGame() override { Note("OnStartGame"); }
    void OnDispose() override { Note("OnDispose"); }
    void AddListener() override {
        Note("AddListener");
        this->listeners.Add(Bus(), TestMsgId, BusListener());
    }
    void RemoveListener() override { Note("RemoveListener"); }
    void AddServerListener() override {
        Note("AddServerListener");
        this->listeners.Add(this->wsNetDispatcher, TestServerMsg, ServerListener());
    }
    void RemoveServerListener() override { Note("RemoveServerListener"); }

    void Note(std::string_view hook) {
        m_journal.push_back(Name() + "." + std::string(hook));
        if (hook == m_throwIn) {
            throw std::runtime_error(Name() + " failed in " + std::string(hook));
        }
    }

  private:
    std::string Name() const {
        if constexpr (std::is_base_of_v<QuorelCore::BaseModel, Base>) {
            return this->modelName;
        } else {
            return this->ctrlName;
        }
    }
    auto* Bus() {
        if constexpr (std::is_base_of_v<QuorelCore::BaseModel, Base>) {
            return this->modelDispatcher;
        } else {
            return this->ctrlDispatcher;
        }
    }

    Journal& m_journal;
    std::string m_throwIn;
};

class RecordingModel : public Recording<QuorelCore::BaseModel> {
  public:
    using Recording::Recording;

  protected:
    void OnReset() override { Note("OnReset"); }
};

using RecordingCtrl = Recording<QuorelCore::BaseCtrl>;
using RecordingUICtrl = Recording<QuorelCore::BaseUICtrl>;

}  // namespace BrixelTest
