// Writes the race-game boards: content/LudoRoad/road0..1.json and content/SnakeRoad/road0..2.json. Prints the
// written files, relative to the output folder, one a line.
//   brambly_roadgen [--out DIR]     (default: content)

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "LudoBoard.h"
#include "SnakeBoard.h"

namespace {

namespace fs = std::filesystem;

// Ludo: special cells by ring index. Seat s starts on ring cell 13 s + 1; each quarter 13 q + 1 .. 13 q + 12
// lies on every seat's road in order, so a jump inside a quarter runs forward for everyone.
LudoBoard::Specials LudoRoad0() {
    LudoBoard::Specials s;
    for (int q = 0; q < 4; ++q) s.jumps.push_back({13 * q + 5, 13 * q + 9});
    s.stops = {24, 50};
    s.agains = {3, 29};
    return s;
}

LudoBoard::Specials LudoRoad1() {
    LudoBoard::Specials s;
    // Quarters 0 and 2 chain two jumps.
    s.jumps = {{4, 8}, {8, 11}, {19, 23}, {30, 34}, {34, 37}, {45, 49}};
    s.stops = {15, 41};
    s.agains = {7, 33};
    return s;
}

SnakeBoard::Specials SnakeRoad0() {
    return {{{4, 25}, {13, 46}, {30, 55}, {33, 49}, {42, 63}, {50, 69}, {62, 81}, {74, 92}},
            {{27, 5}, {40, 3}, {43, 18}, {54, 31}, {66, 45}, {76, 58}, {89, 53}, {99, 41}},
            {21, 86},
            {37, 71}};
}

SnakeBoard::Specials SnakeRoad1() {
    return {{{3, 22}, {8, 30}, {20, 41}, {36, 57}, {51, 72}, {63, 83}, {71, 91}, {80, 98}},
            {{17, 7}, {34, 12}, {47, 26}, {62, 19}, {64, 60}, {87, 24}, {93, 73}, {95, 75}},
            {45, 78},
            {14, 68}};
}

SnakeBoard::Specials SnakeRoad2() {
    // 2 -> 23 -> 44: one ladder leads onto another.
    return {{{2, 23}, {9, 31}, {23, 44}, {28, 56}, {39, 60}, {52, 73}, {67, 88}, {79, 97}},
            {{16, 6}, {25, 4}, {48, 11}, {58, 35}, {69, 47}, {85, 42}, {91, 71}, {98, 78}},
            {33, 62},
            {19, 75}};
}

bool Write(const fs::path& out, const std::string& rel, const Json& layout) {
    const fs::path file = out / rel;
    fs::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    f << BoardJson::Text(layout);
    if (!f) {
        std::cerr << "roadgen: cannot write " << file << "\n";
        return false;
    }
    std::cout << rel << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out = "content";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: brambly_roadgen [--out DIR]\n";
            return 2;
        }
    }
    bool ok = Write(out, "LudoRoad/road0.json", LudoBoard::Build("road0", LudoRoad0())) &&
              Write(out, "LudoRoad/road1.json", LudoBoard::Build("road1", LudoRoad1()));
    const std::vector<SnakeBoard::Specials> snakes{SnakeRoad0(), SnakeRoad1(), SnakeRoad2()};
    for (std::size_t i = 0; ok && i < snakes.size(); ++i) {
        const std::string name = "road" + std::to_string(i);
        ok = Write(out, "SnakeRoad/" + name + ".json", SnakeBoard::Build(name, snakes[i]));
    }
    return ok ? 0 : 1;
}
