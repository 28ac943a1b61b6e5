/*
 * Normalises by text alone, without following symbolic links, and returns the path as given when
 * making it absolute reports an error.
 */
#include "projectfile/AbsolutePath.h"

#include <filesystem>
#include <system_error>

namespace fluvix {

std::string AbsolutePath(const std::string& Path) {
    if (Path.empty()) {
        return Path;
    }
    std::error_code Error;
    const std::filesystem::path Absolute = std::filesystem::absolute(Path, Error);
    return Error ? Path : Absolute.lexically_normal().string();
}

} // namespace fluvix
