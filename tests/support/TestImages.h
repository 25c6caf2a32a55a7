#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace BrixelTest {

// The pictures under tests/support/images/, made once outside the code under
// test: quad.png (4 x 2 RGBA: the left half opaque red, the right half blue
// at alpha 128), halves.jpg (16 x 8 baseline JPEG, quality 95: the left half
// red, the right half green), wide.png (5000 x 1, transparent black).
inline std::string ReadTestImage(const std::string& name) {
    std::ifstream in(std::string(BRIXEL_SOURCE_DIR) + "/tests/support/images/" + name,
                     std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test image " + name);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace BrixelTest
