/*
 * Stores and reads a model's record as JSON under the model's key, treating an unreadable record
 * as absent.
 */
#pragma once

#include <optional>

#include "core/module/BaseModel.h"
#include "core/prefs/PrefsUtil.h"
#include "util/json/JsonCodec.h"

namespace QuorelCore {

template <class T>
void BaseModel::WriteLocalStorage(const T& storageData) {
    PrefsUtil::WriteObject(GetLocalStorageKey(), storageData);
}

template <class T>
std::optional<T> BaseModel::ReadLocalStorage() {
    try {
        return PrefsUtil::ReadObject<T>(GetLocalStorageKey());
    } catch (const JsonError& error) {
        // Deleting the text keeps the next read from failing on it again.
        DiscardLocalStorage(error);
        return std::nullopt;
    }
}

}  // namespace QuorelCore
