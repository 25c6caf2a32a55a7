#pragma once

#include <memory>

#include "core/module/ModuleRefs.h"

namespace QuorelCore {

class DynamicAssetLoader;
class UIMgr;

// Base of a view with its own loader and bus references: Init makes the loader and listens,
// Dispose lets both go. Main thread only.
class BaseView : public ModuleRefs {
  public:
    BaseView();
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;
    virtual ~BaseView();

    // Not filled by Assignment: a view reaches the screen manager itself when it needs it.
    UIMgr* uiMgr = nullptr;

    // A new loader, Assignment, AddListener.
    virtual void Init();
    // The loader released, disposed and dropped, then UnAssignment.
    virtual void Dispose();
    DynamicAssetLoader* loader() const { return m_loader.get(); }

  protected:
    virtual void Assignment() { FillRefs(); }
    virtual void UnAssignment() { ClearRefs(); }
    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

  private:
    std::unique_ptr<DynamicAssetLoader> m_loader;
};

}  // namespace QuorelCore
