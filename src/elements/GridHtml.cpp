/*
 * Reads table files into rows of cells, keeps a resizable grid of strings for an html_grid
 * element, and writes it out as lines of an HTML table. LoadTable runs ParseTableFile and, when
 * that succeeds, sets the counts and replaces the cells. RenderTable then rebuilds output_ from
 * the counts, the public style fields and TableOpenTag. The row and column counts are kept beside
 * rows_, and rendering reads only as many cells as the counts say.
 */
#include "elements/GridHtml.h"

#include <algorithm>

#include "common/ConvertError.h"
#include "common/Helpers.h"

namespace remont {
namespace {

bool ReadCount(const std::string& text, int& count) {
  // Blanks around the count are trimmed, and a negative count fails like text that is not a
  // number.
  return TryStrToInt(Trim(text), count) && count >= 0;
}

// The width and height attributes' value: 0 fills the page, negative gives none.
std::string SizeText(int size) {
  if (size == 0) return "100%";
  if (size < 0) return "";
  return std::to_string(size);
}

// An empty value omits the attribute entirely, so a negative size from SizeText drops width or
// height.
std::string Attribute(const std::string& name, const std::string& value) {
  return value.empty() ? "" : " " + name + "=\"" + value + "\"";
}

}  // namespace

std::optional<RTableFile> ParseTableFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) return std::nullopt;
  std::string counts = lines[0];
  RTableFile table;
  const std::string rows = CutToken(counts, "#");
  const std::string columns = CutToken(counts, "#");
  if (!ReadCount(rows, table.rows) || !ReadCount(columns, table.columns)) return std::nullopt;
  const long long cell_lines = static_cast<long long>(lines.size()) - 1;
  // The product is taken in 64 bits so that large counts cannot overflow. Example: "2#3" needs 6
  // cell lines, which fill row 0, columns 0 to 2, then row 1; any extra lines are ignored.
  if (cell_lines < static_cast<long long>(table.rows) * table.columns) return std::nullopt;
  // Rows without columns need no lines: more of them than the file has lines
  // would only make a table that shows nothing, at any size asked for.
  if (table.rows > cell_lines) return std::nullopt;
  size_t next = 1;
  table.cells.resize(static_cast<size_t>(table.rows));
  for (auto& row : table.cells)
    for (int c = 0; c < table.columns; ++c) row.push_back(lines[next++]);
  return table;
}

void TGridHtml::SetTableRows(int n) {
  row_count_ = std::max(n, 0);
  // New rows start with no cells until SetTableCols pads them.
  rows_.resize(static_cast<size_t>(row_count_));
}

void TGridHtml::SetTableCols(int n) {
  col_count_ = std::max(n, 0);
  for (auto& row : rows_) row.resize(static_cast<size_t>(col_count_), " ");
}

void TGridHtml::SetTableSize(int rows, int columns) {
  SetTableRows(rows);
  SetTableCols(columns);
}

void TGridHtml::ClearTableCells() {
  for (auto& row : rows_) std::fill(row.begin(), row.end(), std::string());
}

bool TGridHtml::LoadTable(const std::string& bytes) {
  std::optional<RTableFile> table = ParseTableFile(bytes);
  if (!table) return false;
  SetTableSize(table->rows, table->columns);
  ClearTableCells();
  // The parsed cells replace rows_, each row exactly columns long, while the counts come from the
  // SetTableSize call above.
  rows_ = std::move(table->cells);
  return true;
}

std::string TGridHtml::TableOpenTag() const {
  // In 64 bits: counts and widths from a description may be large.
  const long long columns = col_count_, first = first_col_width, other = col_width;
  // Example: 3 columns, a first width of 100 and other widths of 50 give 200; with no first width
  // the total is 150. A total of 0 falls back to table_width.
  const long long w = first != 0 ? first + (columns - 1) * other : columns * other;
  const std::string width = w != 0 ? std::to_string(w) : SizeText(table_width);
  return "<table" + Attribute("width", width) + Attribute("height", SizeText(table_height)) +
         " border=\"0\" cellpadding=\"5\" cellspacing=\"" + std::to_string(cell_spacing) + "\">";
}

const std::vector<std::string>& TGridHtml::RenderTable() {
  output_.clear();
  if (row_count_ == 0 || col_count_ == 0) return output_;
  output_.push_back(TableOpenTag());
  std::string colour;
  for (int r = 0; r < row_count_; ++r) {
    output_.push_back("<tr>");
    // Colours alternate by 1-based row, so the first row takes odd_colour; otherwise they
    // alternate by 1-based column within each row.
    if (alternate_rows) colour = IsEven(r + 1) ? even_colour : odd_colour;
    const std::vector<std::string>& row = rows_[static_cast<size_t>(r)];
    for (int c = 0; c < col_count_; ++c) {
      if (!alternate_rows) colour = IsEven(c + 1) ? even_colour : odd_colour;
      std::string width;
      // Width attributes go in the first row only. Column 0 takes first_col_width when it is set,
      // and any cell still without a width falls back to col_width.
      if (r == 0) {
        if (c == 0 && first_col_width != 0) width = "Width=\"" + std::to_string(first_col_width) + "\" ";
        if (width.empty() && col_width != 0) width = "Width=\"" + std::to_string(col_width) + "\" ";
      }
      const size_t ci = static_cast<size_t>(c);
      // A missing or empty cell is written as "&nbsp;".
      const std::string text = ci < row.size() && !row[ci].empty() ? row[ci] : "&nbsp;";
      output_.push_back("<td " + width + "bgcolor=\"" + colour + "\">" + text + "</td>");
    }
    output_.push_back("</tr>");
  }
  output_.push_back("</table>");
  return output_;
}

}  // namespace remont
