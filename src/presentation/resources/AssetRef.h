#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace QuorelCore {

// A loaded asset of any kind, as the shared caches and the object callbacks hold it: a strong,
// shared reference that remembers the asset's type. Reading it as another type gives null, so an
// entry of the wrong kind is never misread. An empty reference stands for "no asset".
class AssetRef {
  public:
    AssetRef() = default;
    template <class T>
    AssetRef(std::shared_ptr<T> asset)  // NOLINT: any shared asset converts
        : m_asset(std::move(asset)), m_type(m_asset != nullptr ? &typeid(T) : nullptr) {}

    // The asset when it is exactly a T; null otherwise.
    template <class T>
    std::shared_ptr<const T> As() const {
        if (m_type == nullptr || *m_type != typeid(T)) {
            return nullptr;
        }
        return std::static_pointer_cast<const T>(m_asset);
    }
    template <class T>
    bool Is() const {
        return m_type != nullptr && *m_type == typeid(T);
    }

    bool IsNull() const { return m_asset == nullptr; }
    explicit operator bool() const { return m_asset != nullptr; }
    // Null for an empty reference.
    const std::type_info* Type() const { return m_type; }
    // How many references share the asset (diagnostics and tests).
    long UseCount() const { return m_asset.use_count(); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.m_asset == b.m_asset; }

  private:
    std::shared_ptr<const void> m_asset;
    const std::type_info* m_type = nullptr;
};

}  // namespace QuorelCore
