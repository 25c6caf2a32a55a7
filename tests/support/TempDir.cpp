/*
 * Creates a uniquely named directory through mkdtemp and removes it again on destruction.
 */
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace BrixelTest {

TempDir::TempDir(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory from " + pattern);
    }
    path_ = buffer.data();
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace BrixelTest
