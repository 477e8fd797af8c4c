/*
 * Loads a difficulty's puzzle files on first request, keeps the joined list, and draws a random
 * puzzle from the part of it that belongs to the level.
 */
#include "games/puzzle/sudoku/SudokuManager.h"

#include <string>

#include "core/assets/AssetsManager.h"
#include "core/assets/AssetsManagerEx.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "games/puzzle/sudoku/SudokuTableDataExt.h"
#include "games/puzzle/sudoku/SudokuTableDataList.h"

const std::vector<SudokuTableData>& SudokuManager::GetSudokuTableDataList(int hard) {
    if (auto it = datas.find(hard); it != datas.end()) return it->second;
    // Making the entry before loading means a difficulty without files is not read again on the
    // next call.
    auto& list = datas[hard];
    for (int file : {2 * hard, 2 * hard + 1}) {
        auto data = AssetsManagerEx::LoadSerializableObj<SudokuTableDataList>(
            AssetsManager::inst(), "sudoku/sudokuData_" + std::to_string(file));
        if (!data) continue;
        list.insert(list.end(), data->datas.begin(), data->datas.end());
    }
    return list;
}

std::shared_ptr<Sudoku> SudokuManager::GetRandomSudoku(int hard, int lvl) {
    const auto& list = GetSudokuTableDataList(hard);
    if (list.empty()) {
        engine::LogError(engine::Concat("SudokuManager: difficulty ", hard, " has no puzzle"));
        return nullptr;
    }
    if (lvl < 0 || lvl >= MaxLvl) {
        engine::LogError(engine::Concat("SudokuManager: level ", lvl, " is past the ", MaxLvl, " bands"));
        return nullptr;
    }
    // 50 puzzles give bands of 8: level 2 draws from indices 16 to 23, and the last two, 48 and
    // 49, fall in no band.
    const int band = static_cast<int>(list.size()) / MaxLvl;
    const int index = engine::Random::Range(band * lvl, band * lvl + band);
    return SudokuTableDataExt::ToSudoku(&list[index]);
}
