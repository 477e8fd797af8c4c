#pragma once
// A content folder of the test's own for the level file, and a data folder so no lookup leaves the test.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../MathTestSupport.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TempDir.h"

namespace math_test {

class WeightFixture : public MathFixture {
protected:
    void SetUp() override {
        MathFixture::SetUp();
        savedRoot_ = engine::Resources::root();
        engine::DataFolder::Set(dir_.path() / "data");
        std::filesystem::create_directories(dir_.path() / "content");
        UseContent(dir_.path() / "content");
    }
    void TearDown() override {
        UseContent(savedRoot_);
        MathFixture::TearDown();
    }

    // Writes the level file, or removes it for none.
    void WriteLevels(const std::optional<std::string>& text) {
        const auto file = dir_.path() / "content/lvls_Weight.json";
        std::filesystem::remove(file);
        if (text) std::ofstream(file, std::ios::binary) << *text;
        engine::Resources::UnloadAll();
    }
    static void UseContent(const std::filesystem::path& root) {
        engine::Resources::SetRoot(root);
        engine::Resources::UnloadAll();
    }

private:
    engine::testing::TempDir dir_;
    std::filesystem::path savedRoot_;
};

}  // namespace math_test
