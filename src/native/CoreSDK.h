#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "native/BaseCoreSDK.h"

namespace QuorelCore {

// The holder of the attribution SDK on "[CoreSDK]". Main thread only.
class CoreSDK {
  public:
    // Nothing to set up before the application object exists.
    static void InitPlatform() {}
    // Logs, makes "[CoreSDK]" under "[QuorelFrame]", makes the given SDK (a new AndroidCoreSDK
    // when null) current and starts it on that object.
    static void Init(std::shared_ptr<BaseCoreSDK> sdk = nullptr);
    static void Dispose();
    // Null before Init.
    static BaseCoreSDK* Current() { return current.get(); }
    static std::string GetChannelDefine();
    static CoreSDKCallBackApi* GetCBApi();

    static inline Engine::Ref<Engine::SceneObject> CoreSDKRoot;

  private:
    static inline std::shared_ptr<BaseCoreSDK> current;
};

}  // namespace QuorelCore
