#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "toolkit/CastError.h"
#include "toolkit/Component.h"

namespace QuorelCore {

class BaseUI;

// A list-item wrapper over a component bound to class T, optionally with data of type W. A
// component of another class, or data of another type, is a programming error: CastError.
// The constructors do not run Init: from a base constructor it could not reach the item's own
// AddListener, so whoever makes an item calls Init once it exists. Main thread only.
template <class T, class W = void>
class BaseGItem;

namespace BaseGItemDetail {

template <class T>
T* CastComponent(Toolkit::Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    T* cast = dynamic_cast<T*>(component);
    if (cast == nullptr) {
        throw Toolkit::CastError("BaseGItem: component " + component->name + " is not a " +
                                 typeid(T).name());
    }
    return cast;
}

}  // namespace BaseGItemDetail

template <class T>
class BaseGItem<T, void> {
  public:
    BaseGItem() = default;
    explicit BaseGItem(Toolkit::Component* component)
        : gComponent(component), ui(BaseGItemDetail::CastComponent<T>(component)) {}
    BaseGItem(BaseUI* parent, Toolkit::Component* component)
        : parentUI(parent),
          gComponent(component),
          ui(BaseGItemDetail::CastComponent<T>(component)) {}
    BaseGItem(const BaseGItem&) = delete;
    BaseGItem& operator=(const BaseGItem&) = delete;
    virtual ~BaseGItem() = default;

    BaseUI* parentUI = nullptr;
    Toolkit::Component* gComponent = nullptr;
    T* ui = nullptr;
    std::any data;

    virtual void Init() { AddListener(); }
    virtual void Dispose() { RemoveListener(); }
    virtual void SetData(const std::any& value) {
        data = value;
        OnRefreshUI();
    }

  protected:
    virtual void OnRefreshUI() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
};

template <class T, class W>
class BaseGItem {
  public:
    BaseGItem() = default;
    explicit BaseGItem(Toolkit::Component* component)
        : gComponent(component), ui(BaseGItemDetail::CastComponent<T>(component)) {}
    BaseGItem(BaseUI* parent, Toolkit::Component* component)
        : parentUI(parent),
          gComponent(component),
          ui(BaseGItemDetail::CastComponent<T>(component)) {}
    BaseGItem(const BaseGItem&) = delete;
    BaseGItem& operator=(const BaseGItem&) = delete;
    virtual ~BaseGItem() = default;

    BaseUI* parentUI = nullptr;
    Toolkit::Component* gComponent = nullptr;
    T* ui = nullptr;
    W data{};
    int32_t index = -1;

    virtual void Init() { AddListener(); }
    virtual void Dispose() { RemoveListener(); }
    // Data of another type than W: CastError.
    virtual void SetData(const std::any& value) {
        const W* typed = std::any_cast<W>(&value);
        if (typed == nullptr) {
            throw Toolkit::CastError(std::string("BaseGItem: data is not a ") + typeid(W).name());
        }
        data = *typed;
        OnRefreshUI();
    }

  protected:
    virtual void OnRefreshUI() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
};

}  // namespace QuorelCore
