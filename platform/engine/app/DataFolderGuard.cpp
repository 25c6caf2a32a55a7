/*
 * Checks a candidate data folder against three cases in turn: the bare home shorthand, the
 * file-system root, and a folder that is or contains the home folder. The first match gives the
 * reason returned.
 */
#include "engine/app/DataFolderGuard.h"

#include <algorithm>
#include <system_error>

#include "engine/app/Application.h"

namespace Engine {
namespace {

std::filesystem::path Resolved(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        resolved = std::filesystem::absolute(folder, error).lexically_normal();
    }
    // "/a/b/" and "/a/b" are the same folder.
    if (resolved.has_relative_path() && !resolved.has_filename()) {
        // The parent of "/a/b/" is "/a/b", so both spellings yield equal components in IsWithin.
        resolved = resolved.parent_path();
    }
    return resolved;
}

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto [end, ignored] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    // Whole components are compared, so "/home" contains "/home/u" but "/ho" does not. Reaching
    // the end of outer means inner repeats all of it.
    return end == outer.end();
}

}  // namespace

std::string DataFolderGuard::Refusal(const std::filesystem::path& folder) {
    const std::string text = folder.string();
    // Tested on the raw text, since Resolved would make "~" an ordinary name under the working
    // directory.
    if (text == "~" || text == "~/") {
        return "the data folder " + text + " is the home folder";
    }
    const std::filesystem::path resolved = Resolved(folder);
    if (resolved == resolved.root_path()) {
        return "the data folder " + text + " is the root of the file system";
    }
    const std::filesystem::path home = Application::HomePath();
    if (!home.empty() && IsWithin(Resolved(home), resolved)) {
        return "the data folder " + text + " holds the home folder";
    }
    return {};
}

}  // namespace Engine
