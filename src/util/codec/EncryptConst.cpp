/*
 * Holds one process-wide key and vector behind a mutex. Getters return copies, so a caller's
 * string is unaffected by a later set. Key and vector are locked separately, so a reader may see a
 * new key with the old vector between two sets.
 */
#include "util/codec/EncryptConst.h"

#include <mutex>

namespace QuorelCore {
namespace {

struct Values {
    std::mutex mutex;
    std::string key;
    std::string iVector;

    Values() {
        // Runs inside the static's initialisation, so the hook must not call back into
        // EncryptConst. A hook installed after first use is not consulted.
        if (EncryptConst::ReadFirstValues != nullptr) {
            EncryptConst::ReadFirstValues(key, iVector);
        }
    }
};

// Made on first use, which is when the values are first copied.
Values& State() {
    static Values values;
    return values;
}

}  // namespace

std::string EncryptConst::AES_Key() {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    return values.key;
}

std::string EncryptConst::AES_IVector() {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    return values.iVector;
}

void EncryptConst::SetAES_Key(std::string key) {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    values.key = std::move(key);
}

void EncryptConst::SetAES_IVector(std::string iVector) {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    values.iVector = std::move(iVector);
}

}  // namespace QuorelCore
