/*
 * Sorts the listed SDK objects by kind and starts the three holders with them. A holder whose kind
 * is not listed is handed null.
 */
#include "native/SDKGlobal.h"

#include <utility>

#include "core/app/AppFacade_Frame.h"
#include "core/app/ISDK.h"
#include "native/BaseCoreSDK.h"
#include "native/BasePlatformOS.h"
#include "native/Channel.h"
#include "native/CoreSDK.h"
#include "native/PlatformOS.h"

namespace QuorelCore {
namespace {

// The listed object as its kind, sharing the list's ownership; null when it is another kind.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<QuorelPlugin::ISDK>& entry) {
    if (T* kind = dynamic_cast<T*>(entry.get())) {
        // The aliasing constructor points at the T part but shares the entry's reference count, so
        // the object lives as long as either pointer does.
        return std::shared_ptr<T>(entry, kind);
    }
    return nullptr;
}

}  // namespace

void SDKGlobal::InitPlatform() {
    Channel::InitPlatform();
    CoreSDK::InitPlatform();
}

void SDKGlobal::Init(std::shared_ptr<BaseChannel> customChannel) {
    std::shared_ptr<BasePlatformOS> platform;
    std::shared_ptr<BaseCoreSDK> coreSDK;
    std::shared_ptr<BaseChannel> listedChannel;
    for (const std::shared_ptr<QuorelPlugin::ISDK>& entry : AppFacade_Frame::CustomSDK) {
        if (!entry) {
            continue;
        }
        // The kinds are tested in turn and the first match wins, so an object of two kinds fills
        // one slot. A later entry overwrites an earlier one.
        if (auto asPlatform = As<BasePlatformOS>(entry)) {
            platform = std::move(asPlatform);
        } else if (auto asCoreSDK = As<BaseCoreSDK>(entry)) {
            coreSDK = std::move(asCoreSDK);
        } else if (auto asChannel = As<BaseChannel>(entry)) {
            listedChannel = std::move(asChannel);
        }
    }
    PlatformOS::Init(std::move(platform));
    CoreSDK::Init(std::move(coreSDK));
    Channel::Init(customChannel ? std::move(customChannel) : std::move(listedChannel));
}

}  // namespace QuorelCore
