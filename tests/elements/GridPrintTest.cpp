// The grid's cell colours and the page grid_print makes, byte for byte.
#include "elements/GridPrint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/Helpers.h"

namespace remont {
namespace {

using Lines = std::vector<std::string>;

// A grid whose cells are named after their place: "r2c5".
std::vector<Lines> NamedCells(int rows, int columns) {
  // Row i of the result holds the cells of row i, each named from zero-based indices, so
  // NamedCells(3, 10) ends with "r2c9" and every table's column 0 can be found by name.
  std::vector<Lines> cells(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cells[static_cast<size_t>(r)].push_back("r" + std::to_string(r) + "c" + std::to_string(c));
  return cells;
}

// Per printed table, the texts of its first row.
std::vector<Lines> FirstRows(const Lines& page) {
  // A line starting "<table" opens a new entry, and a "  <tr>" line turns collecting on only while
  // that table has no texts yet, so only its first row is gathered; this assumes a table line
  // comes before any row line, as GridPrintLines writes them.
  std::vector<Lines> tables;
  bool first_row = false;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i].rfind("<table", 0) == 0) tables.emplace_back();
    if (page[i] == "  <tr>") first_row = tables.back().empty();
    if (page[i] == "  </tr>") first_row = false;
    // A cell's text sits on the line after its "     <td" opener, hence page[i + 1]; the opener is
    // never the page's last line.
    if (first_row && page[i].rfind("     <td", 0) == 0) tables.back().push_back(page[i + 1]);
  }
  return tables;
}

// With the fourth argument true the second number's parity decides (2 gives Even, 1 gives Odd),
// with false the first number's (3 gives Odd, 4 gives Even); a true third argument gives Fixed
// whatever the numbers.
TEST(GridCellKind, FixedEvenAndOddByRowsOrByColumns) {
  EXPECT_EQ(GridCellKind(3, 2, true, true), EGridCell::Fixed);
  EXPECT_EQ(GridCellKind(3, 2, false, true), EGridCell::Even);
  EXPECT_EQ(GridCellKind(3, 2, false, false), EGridCell::Odd);
  EXPECT_EQ(GridCellKind(4, 1, false, false), EGridCell::Even);
  EXPECT_EQ(GridCellKind(4, 1, false, true), EGridCell::Odd);
  // The integer 0x0102ab prints as "AB0201", lowest byte first in upper-case digits; a "$" text
  // comes back with its byte pairs reversed, a "#" text as written.
  EXPECT_EQ(HtmlColourDigits(ParseColor("#FF0000")), "FF0000");
  EXPECT_EQ(HtmlColourDigits(ParseColor("$00A0B0")), "B0A000");
  EXPECT_EQ(HtmlColourDigits(0x0102ab), "AB0201");
}

TEST(GridPrint, MakesThePageByteForByte) {
  RGridPrint g;
  // Row 0 and column 0 are fixed; row 1 is odd and row 2 even by rows, and the empty cells print
  // "&nbsp".
  g.cells = {{"Деталь", "Н·м", ""}, {"Болт", "", "25"}, {"Гайка", "40", "45"}};
  g.fixed_colour = ParseColor("#FF0000");
  g.even_colour = ParseColor("#FFFFFF");
  // The odd colour unset: no attribute.
  const Lines expected = {
      "<html>", "<head></head>", "<body >",
      "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
      "  <tr>",
      "     <td bgcolor=\"#FF0000\">", "Деталь", "      </td>",
      "     <td bgcolor=\"#FF0000\">", "Н·м", "      </td>",
      "     <td bgcolor=\"#FF0000\">", "&nbsp", "      </td>",
      "  </tr>",
      "  <tr>",
      "     <td bgcolor=\"#FF0000\">", "Болт", "      </td>",
      "     <td>", "&nbsp", "      </td>",
      "     <td>", "25", "      </td>",
      "  </tr>",
      "  <tr>",
      "     <td bgcolor=\"#FF0000\">", "Гайка", "      </td>",
      "     <td bgcolor=\"#FFFFFF\">", "40", "      </td>",
      "     <td bgcolor=\"#FFFFFF\">", "45", "      </td>",
      "  </tr>",
      "</table><p>",
      "</body>", "</html>",
  };
  EXPECT_EQ(GridPrintLines(g), expected);

  // By columns column 2 is the even one.
  g.alternate_rows = false;
  // A colour text with no prefix is accepted as well.
  g.odd_colour = ParseColor("CCCCCC");
  const Lines by_columns = GridPrintLines(g);
  EXPECT_EQ(by_columns[19], "     <td bgcolor=\"#CCCCCC\">");
  EXPECT_EQ(by_columns[22], "     <td bgcolor=\"#FFFFFF\">");
}

struct SplitCase {
  const char* name;
  int columns, per_table;
  std::vector<Lines> first_rows;
};

TEST(GridPrint, SplitsTheDataColumnsIntoTablesEachAfterColumnZero) {
  // Column 0 repeats at the front of every table, so 10 columns at 4 per table are column 0 with
  // data 1 to 4, 5 to 8 and 9 alone; a count of 0 or a large one gives one table, and no data
  // column or a negative count gives none.
  const SplitCase cases[] = {
      {"10 columns, 4 per table: three tables",
       10,
       4,
       {{"r0c0", "r0c1", "r0c2", "r0c3", "r0c4"}, {"r0c0", "r0c5", "r0c6", "r0c7", "r0c8"}, {"r0c0", "r0c9"}}},
      {"print_column 0: one table of all", 4, 0, {{"r0c0", "r0c1", "r0c2", "r0c3"}}},
      {"more per table than there are", 3, 9, {{"r0c0", "r0c1", "r0c2"}}},
      {"one column per table", 3, 1, {{"r0c0", "r0c1"}, {"r0c0", "r0c2"}}},
      {"no data column", 1, 0, {}},
      {"a negative count", 5, -2, {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    RGridPrint g;
    g.cells = NamedCells(3, c.columns);
    g.columns_per_table = c.per_table;
    const Lines page = GridPrintLines(g);
    EXPECT_EQ(FirstRows(page), c.first_rows);
    // Even with no table the page still opens and closes.
    EXPECT_EQ(page.front(), "<html>");
    EXPECT_EQ(page.back(), "</html>");
  }
  // Every row goes into every table.
  RGridPrint g;
  g.cells = NamedCells(3, 10);
  g.columns_per_table = 4;
  const Lines page = GridPrintLines(g);
  // 3 tables of 3 rows give 9 row openers; r2c0 shows once per table, r2c9 only in the last.
  EXPECT_EQ(std::count(page.begin(), page.end(), "  <tr>"), 9);
  EXPECT_EQ(std::count(page.begin(), page.end(), "r2c0"), 3);
  EXPECT_EQ(std::count(page.begin(), page.end(), "r2c9"), 1);
}

}  // namespace
}  // namespace remont
