// brambly_sudokugen: writes the six sudoku puzzle files "sudoku/sudokuData_0".."_5" from a fixed seed.
// Difficulty d owns files 2d and 2d + 1, 18 puzzles each; its 36 puzzles form 6 level bands of 6, each band
// of one board size, with givens going from 60 % of the cells in band 0 down to 35 % in band 5.
// Prints each written path (relative to the output folder) on its own line.
//
//   brambly_sudokugen --out content

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SeededRandom.h"
#include "SudokuGenerator.h"

namespace {

constexpr std::uint32_t kSeed = 20240601;
constexpr int kBands = 6;
constexpr int kPerBand = 6;
constexpr int kLife = 3;
// Board side of each band, by difficulty (Easy, Normal, Hard).
constexpr int kSides[3][kBands] = {{3, 3, 4, 4, 4, 4}, {4, 4, 5, 5, 5, 5}, {5, 5, 6, 6, 6, 6}};

// Givens of band b: (60 - 5b) % of the cells, rounded half up.
int Givens(int n, int band) {
    return (n * n * (60 - 5 * band) + 50) / 100;
}

std::string Ints(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "sudokugen: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--out")
            outDir = argv[i + 1];
        else
            return Fail("unknown option " + key);
    }
    if (outDir.empty()) return Fail("usage: brambly_sudokugen --out DIR");

    sudokugen::SeededRandom random(kSeed);
    sudokugen::SudokuGenerator generator(random);
    std::filesystem::create_directories(std::filesystem::path(outDir) / "sudoku");
    for (int hard = 0; hard < 3; ++hard) {
        // No puzzle twice within a difficulty.
        std::set<std::pair<std::vector<int>, std::vector<int>>> made;
        std::vector<sudokugen::Puzzle> puzzles;
        for (int band = 0; band < kBands; ++band) {
            const int n = kSides[hard][band];
            while (static_cast<int>(puzzles.size()) < (band + 1) * kPerBand) {
                auto puzzle = generator.Make(n, Givens(n, band));
                if (!puzzle) return Fail("no puzzle of side " + std::to_string(n) + " reaches its givens");
                if (made.emplace(puzzle->content, puzzle->kowned).second) puzzles.push_back(std::move(*puzzle));
            }
        }
        const size_t perFile = puzzles.size() / 2;
        for (int half = 0; half < 2; ++half) {
            const std::string rel = "sudoku/sudokuData_" + std::to_string(2 * hard + half) + ".json";
            std::ofstream file(std::filesystem::path(outDir) / rel, std::ios::binary);
            file << "{\"datas\": [\n";
            for (size_t i = 0; i < perFile; ++i) {
                const auto& p = puzzles[half * perFile + i];
                file << "  {\"content\": " << Ints(p.content) << ", \"kowned\": " << Ints(p.kowned)
                     << ", \"life\": " << kLife << "}" << (i + 1 < perFile ? "," : "") << "\n";
            }
            file << "]}\n";
            if (!file) return Fail("cannot write " + rel);
            std::printf("%s\n", rel.c_str());
        }
    }
    return 0;
}
