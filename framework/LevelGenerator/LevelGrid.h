#pragma once
// The two-dimensional grids of the level generator: rows (segment slots) of columns (levels), stored as a
// list of rows, so that content reads row by row. Rows may come from content with different lengths; a
// cell beyond its row's end reads as empty, and the grid is as wide as its longest row.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tallowmere::LevelGeneration {

template <class T>
using LevelGrid = std::vector<std::vector<T>>;

template <class T>
int RowCount(const LevelGrid<T>& grid) {
    return static_cast<int>(grid.size());
}

template <class T>
int ColumnCount(const LevelGrid<T>& grid) {
    size_t columns = 0;
    for (const std::vector<T>& row : grid)
        columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

// A grid of `rows` x `columns` empty cells.
template <class T>
LevelGrid<T> MakeGrid(int rows, int columns) {
    return LevelGrid<T>(static_cast<size_t>(std::max(rows, 0)),
                        std::vector<T>(static_cast<size_t>(std::max(columns, 0))));
}

// The cell, or null when it lies outside the grid.
template <class T>
const T* CellAt(const LevelGrid<T>& grid, int row, int column) {
    if (row < 0 || column < 0 || row >= RowCount(grid)) return nullptr;
    const std::vector<T>& cells = grid[static_cast<size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<size_t>(column)];
}

} // namespace Tallowmere::LevelGeneration
