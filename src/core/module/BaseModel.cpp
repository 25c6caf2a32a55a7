/*
 * Runs a model's hooks in their fixed order and manages the key under which its state is stored.
 * The presence check, the deletion and the storage templates all obtain the key through
 * GetLocalStorageKey, so a custom key must be set before the first of them to apply throughout.
 */
#include "core/module/BaseModel.h"

#include <stdexcept>

#include "core/app/App.h"
#include "core/prefs/PrefsUtil.h"
#include "util/json/JsonCodec.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void BaseModel::Init() {
    Assignment();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseModel::Reset() {
    Dispose();
    Init();
}

void BaseModel::Dispose() {
    RemoveListener();
    RemoveServerListener();
    listeners.RemoveAll();
    OnDispose();
    UnAssignment();
}

const std::string& BaseModel::GetLocalStorageKey() {
    if (localStorageKey.empty()) {
        if (!App::UserInfo) {
            throw std::logic_error("[BaseModel]No signed-in user for the local storage key of " +
                                   modelName);
        }
        // Model "Bag" with user id "42" gives "M_Bag_42".
        localStorageKey = "M_" + modelName + "_" + App::UserInfo->userId;
    }
    return localStorageKey;
}

void BaseModel::SetCustomLocalStorageKey(std::string_view customSuffixKey) {
    // The result is never empty, so GetLocalStorageKey returns it as it stands and needs no
    // signed-in user.
    localStorageKey = modelName + "_" + std::string(customSuffixKey);
}

bool BaseModel::HasLocalStorage() {
    return PrefsUtil::HasKey(GetLocalStorageKey());
}

void BaseModel::DeleteLocalStorage() {
    PrefsUtil::DeleteKey(GetLocalStorageKey());
}

void BaseModel::DiscardLocalStorage(const JsonError& error) {
    // The key is read directly because ReadLocalStorage has already made it by the time parsing
    // can fail.
    LogUtil::LogErrorFormat("[BaseModel]Discard Local Storage {0}: {1}", localStorageKey,
                            error.what());
    PrefsUtil::DeleteKey(localStorageKey);
}

}  // namespace QuorelCore
