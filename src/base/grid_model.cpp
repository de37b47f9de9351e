#include "base/grid_model.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace tolvane {
namespace {

// A bad count or address is the caller's mistake; the handler's guard catches the throw.
void CheckCount(int count) {
  if (count < 0) throw std::out_of_range("grid count below zero");
}

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("grid cell outside the grid");
}

// Into 0 .. count - 1, or 0 when there is nothing in that direction.
int ClampInto(int index, int count) { return count == 0 ? 0 : std::clamp(index, 0, count - 1); }

}  // namespace

GridModel::GridModel(int rows, int columns) : rows_(0) {
  SetRows(rows);
  SetColumns(columns);
}

void GridModel::SetRows(int rows) {
  CheckCount(rows);
  rows_ = rows;
  for (ColumnCells& column : columns_) column.cells.resize(rows);
  SetRow(row_);
  SetTopRow(topRow_);
}

void GridModel::SetColumns(int columns) {
  CheckCount(columns);
  columns_.resize(columns, ColumnCells{{}, std::vector<GridCell>(rows_)});
  SetColumn(column_);
  SetLeftColumn(leftColumn_);
}

const GridCell& GridModel::Cell(int row, int column) const {
  CheckIndex(row, rows_);
  CheckIndex(column, Columns());
  return columns_[column].cells[row];
}

GridCell& GridModel::Cell(int row, int column) {
  return const_cast<GridCell&>(std::as_const(*this).Cell(row, column));
}

int GridModel::ColumnOfKey(std::string_view key) const {
  auto found = std::find_if(columns_.begin(), columns_.end(),
                            [&](const ColumnCells& column) { return column.key == key; });
  return found == columns_.end() ? -1 : static_cast<int>(std::distance(columns_.begin(), found));
}

void GridModel::MoveColumn(int column, int position) {
  CheckIndex(column, Columns());
  position = ClampInto(position, Columns());
  auto from = columns_.begin() + column;
  auto to = columns_.begin() + position;
  // Rotating the span between the two places moves one column and closes the gap it leaves.
  if (position < column) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void GridModel::SetRow(int row) { row_ = ClampInto(row, rows_); }
void GridModel::SetColumn(int column) { column_ = ClampInto(column, Columns()); }
void GridModel::SetTopRow(int row) { topRow_ = ClampInto(row, rows_); }
void GridModel::SetLeftColumn(int column) { leftColumn_ = ClampInto(column, Columns()); }

}  // namespace tolvane
