/*
 * Runs a view's set-up and tear-down, and keeps constructor and destructor here because the
 * unique_ptr member needs DynamicAssetLoader complete to delete it.
 */
#include "presentation/screens/BaseView.h"

#include "presentation/resources/DynamicAssetLoader.h"

namespace QuorelCore {

BaseView::BaseView() = default;
BaseView::~BaseView() = default;

void BaseView::Init() {
    m_loader = std::make_unique<DynamicAssetLoader>();
    Assignment();
    AddListener();
}

void BaseView::Dispose() {
    if (m_loader != nullptr) {
        m_loader->Release();
        m_loader->Dispose();
        m_loader.reset();
    }
    UnAssignment();
}

}  // namespace QuorelCore
