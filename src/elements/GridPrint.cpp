/*
 * Turns a grid's cells into printable HTML, splitting a wide grid into several tables that each
 * repeat column 0 at the left. GridPrintLines picks each cell's colour through GridCellKind and
 * writes the cells with AddCell, which converts the colour with HtmlColourDigits.
 */
#include "elements/GridPrint.h"

#include <algorithm>
#include <cstdio>

#include "common/Helpers.h"

namespace remont {
namespace {

void AddCell(std::vector<std::string>& out, const std::string& text, const std::optional<int>& colour) {
  // No colour means no bgcolor attribute, and empty text is printed as "&nbsp".
  const std::string attribute = colour ? " bgcolor=\"#" + HtmlColourDigits(*colour) + "\"" : "";
  out.push_back("     <td" + attribute + ">");
  out.push_back(text.empty() ? "&nbsp" : text);
  out.push_back("      </td>");
}

}  // namespace

EGridCell GridCellKind(int column, int row, bool fixed, bool alternate_rows) {
  if (fixed) return EGridCell::Fixed;
  return IsEven(alternate_rows ? row : column) ? EGridCell::Even : EGridCell::Odd;
}

std::string HtmlColourDigits(int colour) {
  char digits[8];
  // The low byte is written first: 0x0000FF gives "FF0000".
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return digits;
}

std::vector<std::string> GridPrintLines(const RGridPrint& grid) {
  std::vector<std::string> out;
  const int columns = grid.cells.empty() ? 0 : static_cast<int>(grid.cells[0].size());
  // A setting of 0 puts every column after the first into one table, while a negative setting or a
  // one-column grid gives no table. Example: 6 columns at 3 per table give tables of columns 1 to
  // 3 and 4 to 5.
  const int per_table = grid.columns_per_table != 0 ? grid.columns_per_table : columns - 1;
  if (per_table > 0) {
    for (int first = 1; first < columns; first += per_table) {
      const int last = std::min(first + per_table, columns);
      out.push_back("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
      // Row 0 is treated as fixed, and each row needs at least as many cells as row 0.
      for (size_t r = 0; r < grid.cells.size(); ++r) {
        const std::vector<std::string>& row = grid.cells[r];
        out.push_back("  <tr>");
        AddCell(out, row[0], grid.fixed_colour);
        for (int c = first; c < last; ++c) {
          const EGridCell kind = GridCellKind(c, static_cast<int>(r), r == 0, grid.alternate_rows);
          const std::optional<int>& colour = kind == EGridCell::Fixed  ? grid.fixed_colour
                                             : kind == EGridCell::Even ? grid.even_colour
                                                                       : grid.odd_colour;
          AddCell(out, row[static_cast<size_t>(c)], colour);
        }
        out.push_back("  </tr>");
      }
      out.push_back("</table><p>");
    }
  }
  HtmlHeader(out, "");
  HtmlFooter(out);
  return out;
}

}  // namespace remont
