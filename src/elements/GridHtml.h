// Tables of texts: the table file that html_grid and grid elements load, and
// TGridHtml, the model behind an html_grid element, which renders its table
// as the lines of an HTML page.
//
// Table file (Windows-1251 text, lines split at CR, LF or CR LF):
//   line 1      rows "#" columns (text after a second "#" is ignored)
//   then        one line per cell, row after row, each row from its first
//               column; the cell's text is used as HTML unchanged
// A file is taken only when it holds at least rows × columns cell lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace remont {

struct RTableFile {
  int rows = 0;
  int columns = 0;
  std::vector<std::vector<std::string>> cells;  // [row][column]
};

// The table of a table file; nullopt when the file has no lines, when its
// first line does not give two counts of 0 or more (blanks around them
// allowed), when fewer cell lines follow than the counts ask for, or when it
// asks for more rows than it has cell lines (rows of no column).
std::optional<RTableFile> ParseTableFile(const std::string& bytes);

class TGridHtml {
 public:
  // Rows added empty or deleted from the end; a negative count is 0.
  void SetTableRows(int n);
  // Every row padded with " " cells or cut from the end; a negative count is 0.
  void SetTableCols(int n);
  void SetTableSize(int rows, int columns);
  // Every cell becomes empty.
  void ClearTableCells();
  // Row i (0-based) as held; a row may hold fewer cells than the table has columns.
  const std::vector<std::string>& GetTableRow(int i) const { return rows_.at(static_cast<size_t>(i)); }
  // A table file's cells, when ParseTableFile takes it; otherwise nothing changes.
  // True when the table was taken.
  bool LoadTable(const std::string& bytes);

  // "<table" with width and height attributes, border, padding and spacing.
  std::string TableOpenTag() const;
  // The table as lines: empty when it has no row or no column.
  const std::vector<std::string>& RenderTable();
  const std::vector<std::string>& Output() const { return output_; }

  int RowCount() const { return row_count_; }
  int ColCount() const { return col_count_; }

  // Keys: 0 is "100%", negative no attribute, positive pixels.
  int table_width = 0;
  int table_height = 0;
  int cell_spacing = 1;
  std::string odd_colour = "#CCCCCC";
  std::string even_colour = "#FFFFFF";
  bool alternate_rows = true;  // off: the colours alternate by column
  int first_col_width = 0;     // 0: unset
  int col_width = 0;           // 0: unset

 private:
  int row_count_ = 0;
  int col_count_ = 0;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::string> output_;
};

}  // namespace remont
