// The grid element's rules that do not need a screen: which colour a cell
// takes, and the HTML page that grid_print hands to the print preview.
//
// The page: "<html>", "<head></head>", "<body >", then the data columns (1 to
// the last) in tables of columns_per_table columns each, every table preceded
// by column 0:
//   <table border="1" cellpadding="2" cellspacing="0">
//     per row:  "  <tr>", the cells, "  </tr>"
//   </table><p>
// and "</body>", "</html>". A cell is three lines: "     <td" with its
// bgcolor attribute and ">", the text ("&nbsp" when empty), "      </td>".
// Column 0 and row 0 take the fixed colour; the others the even or odd one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace remont {

enum class EGridCell { Fixed, Even, Odd };

// A cell that is not fixed: even when its row number is even (alternating by
// rows) or its column number is (by columns); numbers start at 0.
EGridCell GridCellKind(int column, int row, bool fixed, bool alternate_rows);

// A colour number (red in the low byte) as six upper-case hexadecimal digits,
// red, green, blue.
std::string HtmlColourDigits(int colour);

struct RGridPrint {
  std::vector<std::vector<std::string>> cells;  // [row][column], every row as wide
  std::optional<int> fixed_colour, even_colour, odd_colour;  // none: no attribute
  bool alternate_rows = true;
  int columns_per_table = 0;  // 0: all the data columns in one table
};

// The page's lines. A grid with no data column, or a negative count of
// columns per table, prints no table.
std::vector<std::string> GridPrintLines(const RGridPrint& grid);

}  // namespace remont
