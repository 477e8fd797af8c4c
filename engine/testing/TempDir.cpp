/*
 * mkdtemp replaces the Xs in pattern in place; if it fails, path_ stays empty and the destructor
 * removes nothing.
 */
#include "engine/testing/TempDir.h"

#include <stdlib.h>

#include <string>

namespace engine::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brambly-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::testing
