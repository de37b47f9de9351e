// The grid the palettes live in: rows and columns of cells, each with its text, an attached data
// value and a bold flag; every column with a key to find it by; the current cell and the first
// visible row and column. Row 0 and the first columns are ordinary cells here: what they mean is
// the palettes' business.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

struct GridCell {
  std::string text;
  std::string data;
  bool bold = false;
  bool operator==(const GridCell&) const = default;
};

class GridModel {
 public:
  GridModel(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return static_cast<int>(columns_.size()); }
  // New rows and columns are empty; removed ones are gone.
  void SetRows(int rows);
  void SetColumns(int columns);

  const GridCell& Cell(int row, int column) const;
  GridCell& Cell(int row, int column);
  const std::string& Text(int row, int column) const { return Cell(row, column).text; }
  void SetText(int row, int column, std::string text) { Cell(row, column).text = std::move(text); }
  const std::string& Data(int row, int column) const { return Cell(row, column).data; }
  void SetData(int row, int column, std::string data) { Cell(row, column).data = std::move(data); }

  const std::string& ColumnKey(int column) const { return columns_.at(column).key; }
  void SetColumnKey(int column, std::string key) { columns_.at(column).key = std::move(key); }
  // The first column with that key, or -1.
  int ColumnOfKey(std::string_view key) const;

  // Moves a column (cells and key) so that it stands at `position`, the others closing up.
  void MoveColumn(int column, int position);

  // The current cell and the first visible row and column; kept inside the grid.
  int Row() const { return row_; }
  int Column() const { return column_; }
  void SetRow(int row);
  void SetColumn(int column);
  int TopRow() const { return topRow_; }
  int LeftColumn() const { return leftColumn_; }
  void SetTopRow(int row);
  void SetLeftColumn(int column);

  bool operator==(const GridModel&) const = default;

 private:
  // Not named Column: the accessor Column() would hide it.
  struct ColumnCells {
    std::string key;
    std::vector<GridCell> cells;  // one per row
    bool operator==(const ColumnCells&) const = default;
  };

  int rows_;
  std::vector<ColumnCells> columns_;
  int row_ = 0;
  int column_ = 0;
  int topRow_ = 0;
  int leftColumn_ = 0;
};

}  // namespace tolvane
