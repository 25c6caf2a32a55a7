/*
 * Makes the loader forget its paths on destruction, if one is still set.
 */
#include "presentation/resources/DynamicAssetLoaderComponent.h"

namespace QuorelCore {

void DynamicAssetLoaderComponent::OnDestroy() {
    if (loader != nullptr) {
        loader->Release();
    }
}

}  // namespace QuorelCore
