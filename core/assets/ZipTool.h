#pragma once
// Archive unpacking: nothing in the app unpacks archives, so the operation does nothing.

#include <string_view>

class ZipTool {
public:
    static void UnZip(std::string_view sourcePath, std::string_view targetDirPath) {}
};
