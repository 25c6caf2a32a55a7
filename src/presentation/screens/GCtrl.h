#pragma once

#include <memory>
#include <utility>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/UICtrlDispatcher.h"
#include "toolkit/Object.h"

namespace QuorelCore {

// Base of the controllers of list cells: it binds one component of class T, keeps the item
// data the cell shows and offers the hooks to bind children, subscribe and redraw. C++ does not
// dispatch virtually inside a base constructor, so cells are made through Create, which runs
// OnBind and then InitUI once the whole controller exists; a derived constructor's fields are
// therefore already set when its hooks run. A controller lives as long as its cell.
template <class T>
class GCtrl {
  public:
    GCtrl(const GCtrl&) = delete;
    GCtrl& operator=(const GCtrl&) = delete;
    virtual ~GCtrl() = default;

    // Null when the component given is not a T.
    T* ui = nullptr;
    UICtrlDispatcher* uiCtrlDispatcher = nullptr;
    CtrlDispatcher* ctrlDispatcher = nullptr;
    // The data last given to SetData; empty until then.
    Payload mData;

    // Makes the controller C over the cell's component, then binds and initialises it.
    template <class C, class... Args>
    static std::unique_ptr<C> Create(Toolkit::Object* component, Args&&... args) {
        auto made = std::make_unique<C>(component, std::forward<Args>(args)...);
        GCtrl& base = *made;
        base.OnBind();
        base.InitUI();
        return made;
    }

    virtual void AddListener() {}
    // Never called by the base: a controller that subscribes removes its own listeners.
    virtual void RemoveListener() {}
    virtual void OnBind() {}
    virtual void InitUI() { AddListener(); }
    virtual void SetData(const Payload& data) {
        mData = data;
        OnFreshView();
    }
    virtual void OnFreshView() {}

  protected:
    explicit GCtrl(Toolkit::Object* component)
        : ui(dynamic_cast<T*>(component)),
          uiCtrlDispatcher(UICtrlDispatcher::Instance()),
          ctrlDispatcher(CtrlDispatcher::Instance()) {}
};

}  // namespace QuorelCore
