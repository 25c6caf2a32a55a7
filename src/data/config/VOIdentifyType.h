#pragma once

#include <cstdint>

namespace QuorelCore::Data {

// The category of a design table. Only Local is told apart at run time: a
// Local table comes from the built-in local document, every other category
// from the client document.
enum class VOIdentifyType : int32_t {
    None = 0,
    Base = 1,
    All = 2,
    Local = 3,
    Client = 4,
    Server = 5,
};

}  // namespace QuorelCore::Data
