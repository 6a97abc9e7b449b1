// Table files and the html_grid table model: which files are taken, the
// table's size changes, and the rendered HTML byte for byte.
#include "elements/GridHtml.h"

#include <gtest/gtest.h>

namespace remont {
namespace {

using Lines = std::vector<std::string>;

// Ends every line, the last one included, with CR LF.
std::string Join(const Lines& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// One ParseTableFile case: the file's bytes, whether it is taken, and the size expected when it
// is.
struct FileCase {
  const char* name;
  std::string bytes;
  bool taken;
  int rows, columns;
};

TEST(TableFile, TakenOnlyWithTwoCountsAndEnoughCellLines) {
  // The first line is 'rows#columns', and at least rows × columns lines must follow, so '2#3' with
  // five cells falls one short of six. With zero columns each row still needs a line of its own,
  // so 2000000000 rows cannot be met.
  const FileCase cases[] = {
      {"2#3 and six cells", Join({"2#3", "a", "b", "c", "d", "e", "f"}), true, 2, 3},
      {"2#3 and five cells", Join({"2#3", "a", "b", "c", "d", "e"}), false, 0, 0},
      {"more cells than needed", Join({"1#2", "a", "b", "c"}), true, 1, 2},
      {"text after a second # ignored", Join({"1#1#Моменты затяжки", "a"}), true, 1, 1},
      {"blanks around the counts", Join({" 1 # 2 ", "a", "b"}), true, 1, 2},
      {"LF and a last line without break", "1#2\na\nb", true, 1, 2},
      {"lone CR", "1#2\ra\rb\r", true, 1, 2},
      {"an empty table", "0#4\n", true, 0, 4},
      {"rows of no column, a line each", "2#0\na\nb\n", true, 2, 0},
      {"more rows of no column than lines", "2000000000#0\n", false, 0, 0},
      {"no column count", Join({"2", "a", "b"}), false, 0, 0},
      {"a count that is no number", Join({"x#1", "a"}), false, 0, 0},
      {"a negative count", Join({"-1#2", "a", "b"}), false, 0, 0},
      {"no lines at all", "", false, 0, 0},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto table = ParseTableFile(c.bytes);
    ASSERT_EQ(table.has_value(), c.taken);
    if (!table) continue;
    EXPECT_EQ(table->rows, c.rows);
    EXPECT_EQ(table->columns, c.columns);
    ASSERT_EQ(table->cells.size(), static_cast<size_t>(c.rows));
    for (const auto& row : table->cells) EXPECT_EQ(row.size(), static_cast<size_t>(c.columns));
  }
  // Cells fill row by row, and an empty line is an empty cell, not a skipped one.
  EXPECT_EQ(ParseTableFile(Join({"2#3", "a", "b", "c", "d", "", "f"}))->cells,
            (std::vector<Lines>{{"a", "b", "c"}, {"d", "", "f"}}));
}

TEST(GridHtml, LoadTableFillsRowByRowAndKeepsTheTableForAShortFile) {
  TGridHtml t;
  ASSERT_TRUE(t.LoadTable(Join({"2#3", "a", "b", "c", "d", "e", "f"})));
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.ColCount(), 3);
  EXPECT_EQ(t.GetTableRow(0), (Lines{"a", "b", "c"}));
  EXPECT_EQ(t.GetTableRow(1), (Lines{"d", "e", "f"}));

  // A file that falls short, or an empty one, is refused, and the table loaded before stays as it
  // was.
  EXPECT_FALSE(t.LoadTable(Join({"2#3", "1", "2", "3", "4", "5"})));
  EXPECT_FALSE(t.LoadTable(""));
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.GetTableRow(1), (Lines{"d", "e", "f"}));

  // Fewer rows than before: exactly the new ones remain.
  ASSERT_TRUE(t.LoadTable(Join({"1#2", "x", ""})));
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.ColCount(), 2);
  EXPECT_EQ(t.GetTableRow(0), (Lines{"x", ""}));
  EXPECT_THROW(t.GetTableRow(1), std::out_of_range);
}

TEST(GridHtml, RowsAndColumnsGrowWithBlankCellsAndShrinkFromTheEnd) {
  TGridHtml t;
  // Columns widen only rows that already exist, and SetTableRows adds rows with no cells. So row 1
  // stays empty until SetTableCols(3) pads every row with single blanks.
  t.SetTableCols(2);  // no row yet to widen
  t.SetTableRows(2);
  EXPECT_EQ(t.GetTableRow(1), Lines{});
  t.SetTableCols(3);
  EXPECT_EQ(t.GetTableRow(0), (Lines{" ", " ", " "}));
  // ClearTableCells keeps the size and sets every cell to the empty string.
  t.ClearTableCells();
  EXPECT_EQ(t.GetTableRow(1), (Lines{"", "", ""}));
  t.SetTableSize(1, 1);
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.GetTableRow(0), Lines{""});
  // A negative count empties instead of running away.
  t.SetTableSize(-3, -1);
  EXPECT_EQ(t.RowCount(), 0);
  EXPECT_EQ(t.ColCount(), 0);
  EXPECT_TRUE(t.RenderTable().empty());
}

TEST(GridHtml, RendersTheTableByteForByte) {
  TGridHtml t;
  ASSERT_TRUE(t.LoadTable(Join({"3#2", "Жидкость", "Объём", "Масло", "", "<b>ОЖ</b>", "5,5 л"})));
  // Rows alternate grey #CCCCCC and white #FFFFFF, starting with grey. An empty cell becomes
  // &nbsp;, and cell text goes out as written, tags included.
  EXPECT_EQ(t.RenderTable(), (Lines{
                                 "<table width=\"100%\" height=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">",
                                 "<tr>",
                                 "<td bgcolor=\"#CCCCCC\">Жидкость</td>",
                                 "<td bgcolor=\"#CCCCCC\">Объём</td>",
                                 "</tr>",
                                 "<tr>",
                                 "<td bgcolor=\"#FFFFFF\">Масло</td>",
                                 "<td bgcolor=\"#FFFFFF\">&nbsp;</td>",
                                 "</tr>",
                                 "<tr>",
                                 "<td bgcolor=\"#CCCCCC\"><b>ОЖ</b></td>",
                                 "<td bgcolor=\"#CCCCCC\">5,5 л</td>",
                                 "</tr>",
                                 "</table>",
                             }));
  // Output returns the same lines that RenderTable builds.
  EXPECT_EQ(t.Output(), t.RenderTable());

  // By columns, with the widths of the first row and colours as written.
  t.alternate_rows = false;
  t.odd_colour = "silver";
  t.even_colour = "#fafafa";
  t.first_col_width = 100;
  t.col_width = 50;
  t.cell_spacing = 0;
  t.table_height = -1;
  // The added third column holds the blank that SetTableCols pads with, and that blank is written
  // as is; only an empty cell becomes &nbsp;.
  t.SetTableCols(3);
  const Lines& out = t.RenderTable();
  // Each of the three rows takes five lines, <tr>, three cells and </tr>, between the opening and
  // closing table lines.
  ASSERT_EQ(out.size(), 1u + 3 * 5 + 1);
  EXPECT_EQ(out[0], "<table width=\"200\" border=\"0\" cellpadding=\"5\" cellspacing=\"0\">");
  // Width attributes go only on the first row's cells: 100 on the first column and 50 on the
  // others. The table width is their sum, 100 + 2 × 50 = 200, and table_height -1 leaves the
  // height out.
  EXPECT_EQ(out[2], "<td Width=\"100\" bgcolor=\"silver\">Жидкость</td>");
  EXPECT_EQ(out[3], "<td Width=\"50\" bgcolor=\"#fafafa\">Объём</td>");
  EXPECT_EQ(out[4], "<td Width=\"50\" bgcolor=\"silver\"> </td>");
  EXPECT_EQ(out[7], "<td bgcolor=\"silver\">Масло</td>");
  EXPECT_EQ(out[8], "<td bgcolor=\"#fafafa\">&nbsp;</td>");
}

// One TableOpenTag case: first and other column widths, table_width and table_height, and the
// expected start of the tag.
struct TagCase {
  const char* name;
  int first, other, table_width, table_height;
  const char* tag_start;  // the tag up to " border"
};

TEST(GridHtml, TableOpenTagTakesTheColumnWidthsBeforeTheTableWidth) {
  // Any column width set makes the tag's width first + (columns − 1) × other, whatever table_width
  // says. Otherwise table_width -1 leaves it out, 0 writes 100% and a positive value is pixels.
  // The height follows the same -1, 0, pixels rule. Three columns of 2000000000 sum to 6000000000,
  // which is written whole.
  const TagCase cases[] = {
      {"100 + 2 × 50 whatever width_table says", 100, 50, 640, 0, "<table width=\"200\" height=\"100%\""},
      {"width_table -1: no width", 0, 0, -1, 0, "<table height=\"100%\""},
      {"width_table 0: the page's width", 0, 0, 0, 0, "<table width=\"100%\" height=\"100%\""},
      {"width_table in pixels", 0, 0, 640, 300, "<table width=\"640\" height=\"300\""},
      {"other columns only: 3 × 50", 0, 50, -1, -1, "<table width=\"150\""},
      {"first column only", 100, 0, -1, -1, "<table width=\"100\""},
      {"widths beyond int", 2000000000, 2000000000, 0, -1, "<table width=\"6000000000\""},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGridHtml t;
    // Two rows of three columns, so two 'other' columns add to the first.
    t.SetTableSize(2, 3);
    t.first_col_width = c.first;
    t.col_width = c.other;
    t.table_width = c.table_width;
    t.table_height = c.table_height;
    EXPECT_EQ(t.TableOpenTag(), std::string(c.tag_start) + " border=\"0\" cellpadding=\"5\" cellspacing=\"1\">");
  }
}

}  // namespace
}  // namespace remont
