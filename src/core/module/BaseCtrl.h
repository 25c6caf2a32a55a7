#pragma once

#include <string>

#include "core/bus/ListenerSet.h"
#include "core/module/ModuleRefs.h"

namespace QuorelCore {

// Base of every controller and screen controller. The module registry drives it through the
// module phases; each phase runs the subclass's hooks in a fixed order. A disabled controller
// takes part only in ReadData. Main thread only.
class BaseCtrl : public ModuleRefs {
  public:
    BaseCtrl() = default;
    BaseCtrl(const BaseCtrl&) = delete;
    BaseCtrl& operator=(const BaseCtrl&) = delete;
    virtual ~BaseCtrl() = default;

    // The name it is registered under.
    std::string ctrlName;
    bool isEnable = true;

    // True between its New phase and its Dispose phase.
    bool IsNew() const { return m_isNew; }

    // OnNew, then IsNew.
    void New();
    // Assignment, AddListener, AddServerListener, OnInit.
    virtual void Init();
    virtual void StartUp();
    // Not gated by isEnable: a disabled controller still reads the configuration.
    void ReadData();
    virtual void StartGame();
    // RemoveListener, RemoveServerListener, the removal of `listeners`, OnDispose, UnAssignment,
    // then IsNew is false.
    virtual void Dispose();

  protected:
    virtual void Assignment() { FillRefs(); }
    virtual void UnAssignment() { ClearRefs(); }

    virtual void OnNew() {}
    virtual void OnInit() = 0;
    virtual void OnStartUp() {}
    virtual void OnReadData() {}
    virtual void OnStartGame() {}
    virtual void OnDispose() = 0;

    // AddListener and AddServerListener add through `listeners`; Dispose removes exactly those
    // after the Remove hooks, so no subclass removes its bus listeners by hand.
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    ListenerSet listeners;

  private:
    bool m_isNew = false;
};

}  // namespace QuorelCore
