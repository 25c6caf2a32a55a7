#pragma once

#include <string>

namespace Engine {

// What the build says of itself: product, version, engine version and maker. The app sets the
// product's own; the defaults name this runtime. Main thread only.
class ProductInfo {
  public:
    static std::string ProductName();
    static std::string Version();
    static std::string EngineVersion();
    static std::string CompanyName();
    static void Set(std::string productName, std::string version, std::string companyName);
    static void Reset();
};

}  // namespace Engine
