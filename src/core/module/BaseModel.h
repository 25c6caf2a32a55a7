#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bus/ListenerSet.h"
#include "core/module/ModuleRefs.h"
#include "util/json/JsonFwd.h"

namespace QuorelCore {

// Base of every model. The module registry drives it through every module phase (models have no
// enabled flag); each phase runs the subclass's hooks in a fixed order. A model also keeps a
// small stored state of its own in the preference store, under a key per model and user.
// Main thread only.
class BaseModel : public ModuleRefs {
  public:
    BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;
    virtual ~BaseModel() = default;

    // The name it is registered under.
    std::string modelName;
    // Key of the stored state; empty until first made.
    std::string localStorageKey;

    void New() { OnNew(); }
    // Assignment, AddListener, AddServerListener, OnInit.
    void Init();
    void StartUp() { OnStartUp(); }
    void ReadData() { OnReadData(); }
    void StartGame() { OnStartGame(); }
    // Dispose, then Init: the listeners are removed and added again.
    void Reset();
    // RemoveListener, RemoveServerListener, the removal of `listeners`, OnDispose, UnAssignment.
    void Dispose();

    // "M_" + modelName + "_" + the signed-in user's id, made on first use and kept from then on,
    // even when the user changes. Throws std::logic_error when it has to be made while no user
    // is signed in.
    const std::string& GetLocalStorageKey();
    // modelName + "_" + the suffix, without the "M_" prefix.
    void SetCustomLocalStorageKey(std::string_view customSuffixKey);

    // Storing a record is JSON work: these two are defined in BaseModelStorage.h, which the
    // source of a model that stores one includes.
    template <class T>
    void WriteLocalStorage(const T& storageData);
    // The stored state; none when there is none. A stored text that does not fit T is not
    // trusted: it is logged and deleted, and none is returned.
    template <class T>
    std::optional<T> ReadLocalStorage();
    bool HasLocalStorage();
    void DeleteLocalStorage();

  protected:
    virtual void Assignment() { FillRefs(); }
    virtual void UnAssignment() { ClearRefs(); }

    virtual void OnNew() {}
    virtual void OnInit() = 0;
    virtual void OnReadData() {}
    virtual void OnStartUp() {}
    virtual void OnStartGame() {}
    // Declared for every model; no phase calls it.
    virtual void OnReset() = 0;
    virtual void OnDispose() = 0;

    // AddListener and AddServerListener add through `listeners`; Dispose removes exactly those
    // after the Remove hooks, so no subclass removes its bus listeners by hand.
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    ListenerSet listeners;

    // Where a model writes its own state with the form above.
    virtual void WriteLocalStorage() {}

  private:
    void DiscardLocalStorage(const JsonError& error);
};

}  // namespace QuorelCore
