// The grid element built from descriptions: cells from a table file, its own
// cell drawing in the key colours, column widths, the user's sizing of rows
// and columns, and grid_print through the print preview.
#include "pages/qt/SkGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>
#include <optional>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "description/qt/SkStract.h"
#include "elements/qt/FrmForm.h"
#include "pages/qt/PrintPreview.h"
#include "pages/qt/SkHtml.h"
#include "shell/qt/FrmPreviewForm.h"
#include "support/FakePlatform.h"
#include "support/qt/TestManual.h"

namespace remont {
namespace {

using test::FakePlatform;
using test::TestManual;
using Texts = std::vector<std::string>;

// Three rows of five columns, one cell empty.
const char kTorques[] =
    "3#5#Моменты затяжки\r\nДеталь\r\nМ8\r\nМ10\r\nМ12\r\nМ14\r\n"
    "Болт головки\r\n25\r\n\r\n90\r\n120\r\nГайка колеса\r\n30\r\n55\r\n85\r\n110\r\n";

class SkGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manual.Add("tables/torques.txt", Ru(kTorques));
    manual.Add("tables/short.txt", "2#2\r\na\r\nb\r\nc\r\n");
    ASSERT_TRUE(manual.Open());
    window.resize(800, 600);
  }

  std::unique_ptr<TSkStract> Build(const std::string& utf8) {
    manual.AddLoose("desc.txt", Ru(utf8));
    auto engine = std::make_unique<TSkStract>(&window, "desc.txt");
    engine->LoadStruct();
    engine->ShowPage();
    return engine;
  }

  TSkGrid* Grid(TSkStract& engine) { return dynamic_cast<TSkGrid*>(engine.FindElement("torques")); }

  FakePlatform platform;
  TestManual manual;
  TfrmFORM window;
};

// The colour in the middle of a cell's left edge, where no text is drawn.
QColor CellColour(TSkGrid& grid, int column, int row) {
  const QImage image = grid.viewport()->grab().toImage();
  const QRect r = grid.visualRect(grid.model()->index(row, column));
  return image.pixelColor(r.left() + 1, r.center().y());
}

TEST_F(SkGridTest, LoadsItsCellsAndDrawsThemInTheKeyColours) {
  auto engine = Build(
      "[frm]\ntype=form\n"
      "[torques]\nType=Grid\nleft=10\ntop=10\nwidth=600\nheight=200\n"
      "Load=tables/torques.txt\nColor_Fix=#FF0000\ncolor_even=#FFFFFF\ncolor_noteven=$00FFFF\n"
      "Width_Cell= 80\nwidth_fix=150\nfont_cell=DejaVu Sans*11*#000080*b\n");
  TSkGrid* grid = Grid(*engine);
  ASSERT_NE(grid, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->columnCount(), 5);
  EXPECT_EQ(grid->Cell(0, 1), Ru("Болт головки"));
  EXPECT_EQ(grid->Cell(2, 1), "");
  EXPECT_EQ(grid->Cell(4, 2), "110");
  EXPECT_TRUE(grid->CustomDraw());
  EXPECT_EQ(grid->columnWidth(0), 150);
  EXPECT_EQ(grid->columnWidth(3), 80);
  EXPECT_TRUE(grid->cell_font.bold());
  EXPECT_EQ(grid->cell_text, QColor(0, 0, 0x80));

  // $00FFFF is blue-green-red: yellow, for the odd rows; the fixed row and column red.
  EXPECT_EQ(CellColour(*grid, 0, 2), QColor(Qt::red));
  EXPECT_EQ(CellColour(*grid, 2, 0), QColor(Qt::red));
  EXPECT_EQ(CellColour(*grid, 2, 1), QColor(Qt::yellow));
  EXPECT_EQ(CellColour(*grid, 2, 2), QColor(Qt::white));
  // draw_line off: by columns.
  grid->alternate_rows = false;
  EXPECT_EQ(CellColour(*grid, 1, 2), QColor(Qt::yellow));
  EXPECT_EQ(CellColour(*grid, 2, 2), QColor(Qt::white));
  EXPECT_EQ(CellColour(*grid, 3, 1), QColor(Qt::yellow));
}

TEST_F(SkGridTest, WithoutColourKeysTheTableDrawsItselfAndBadFilesLeaveTheCells) {
  auto engine = Build(
      "[frm]\ntype=form\n[torques]\ntype=grid\nwidth_fix=120\nwidth_cell=40\nload=tables/short.txt\n");
  TSkGrid* grid = Grid(*engine);
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->CustomDraw());
  // Too few cell lines: the grid keeps its five by five empty cells.
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->columnCount(), 5);
  // width_cell resets every column, then the first takes width_fix again.
  EXPECT_EQ(grid->columnWidth(0), 120);
  EXPECT_EQ(grid->columnWidth(4), 40);
  EXPECT_TRUE(platform.messages.empty());

  engine.reset();
  auto missing = Build("[frm]\ntype=form\n[torques]\ntype=grid\nload=tables/none.txt\n");
  EXPECT_EQ(platform.messages, Texts{msg::FileNotFound("tables/none.txt")});
  EXPECT_EQ(Grid(*missing)->rowCount(), 5);
}

TEST_F(SkGridTest, TheUserSizesColumnsAndRowsByTheLinesOfTheFixedCells) {
  auto engine = Build("[frm]\ntype=form\n[torques]\ntype=grid\nwidth=600\nheight=300\nload=tables/torques.txt\n");
  TSkGrid* grid = Grid(*engine);
  ASSERT_NE(grid, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* v = grid->viewport();
  const int col1_edge = grid->columnViewportPosition(1) + grid->columnWidth(1);
  const int row1_edge = grid->rowViewportPosition(1) + grid->rowHeight(1);

  // The line after column 1, dragged 30 pixels right in the fixed row.
  QTest::mouseMove(v, QPoint(col1_edge, 5));
  EXPECT_EQ(v->cursor().shape(), Qt::SplitHCursor);
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(col1_edge, 5));
  QTest::mouseMove(v, QPoint(col1_edge + 30, 5));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(col1_edge + 30, 5));
  EXPECT_EQ(grid->columnWidth(1), 64 + 30);

  // The line under row 1, dragged 16 pixels down in the fixed column.
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(10, row1_edge));
  QTest::mouseMove(v, QPoint(10, row1_edge + 16));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(10, row1_edge + 16));
  EXPECT_EQ(grid->rowHeight(1), 24 + 16);

  // Dragged past the column's start it keeps a pixel.
  const int col2_edge = grid->columnViewportPosition(2) + grid->columnWidth(2);
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(col2_edge, 5));
  QTest::mouseMove(v, QPoint(col2_edge - 200, 5));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(col2_edge - 200, 5));
  EXPECT_EQ(grid->columnWidth(2), 1);

  // Among the data cells the lines do not move.
  const int col3_edge = grid->columnViewportPosition(3) + grid->columnWidth(3);
  const int data_y = grid->rowViewportPosition(2) + 5;
  QTest::mouseMove(v, QPoint(col3_edge, data_y));
  EXPECT_NE(v->cursor().shape(), Qt::SplitHCursor);
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(col3_edge, data_y));
  QTest::mouseMove(v, QPoint(col3_edge + 40, data_y));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(col3_edge + 40, data_y));
  EXPECT_EQ(grid->columnWidth(3), 64);
}

// The page handed to the preview: its tables, each as rows of cell texts.
struct PrintedPage {
  std::vector<std::vector<QStringList>> tables;
  QString first_cell_colour;
  QString font_family;
};

TEST_F(SkGridTest, GridPrintOpensThePreviewOnTheTablesAndNeedsAPrinter) {
  auto engine = Build(
      "[frm]\ntype=form\n"
      "[torques]\ntype=grid\nload=tables/torques.txt\ncolor_fix=#FF0000\nprint_column=3\n"
      "font_cell=Liberation Serif*12\n"
      "[print]\ntype=button\naction=grid_print*torques\n");
  TSkGrid* grid = Grid(*engine);
  ASSERT_NE(grid, nullptr);

  platform.printer.clear();
  engine->ExecuteCommand("grid_print*torques");
  EXPECT_EQ(platform.messages, Texts{msg::PrinterNotFound()});
  EXPECT_TRUE(grid->parentWidget()->findChildren<TSkHtml*>().isEmpty());

  platform.printer = "PDF";
  std::optional<PrintedPage> printed;
  SetPrintPreviewOpener([&printed](QWidget*, TSkHtml* viewer) {
    PrintedPage page;
    QTextDocument* doc = viewer->Viewer()->document();
    page.font_family = doc->defaultFont().family();
    for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
      auto* table = qobject_cast<QTextTable*>(frame);
      if (!table) continue;
      std::vector<QStringList> rows;
      for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
          QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
          cur.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
          cells << cur.selectedText().trimmed();
        }
        rows.push_back(cells);
      }
      if (page.tables.empty()) page.first_cell_colour = table->cellAt(0, 0).format().background().color().name();
      page.tables.push_back(rows);
    }
    printed = page;
  });
  QTest::mouseClick(dynamic_cast<QWidget*>(engine->FindElement("print")), Qt::LeftButton);
  SetPrintPreviewOpener(OpenPrintPreview);
  ASSERT_TRUE(printed.has_value());
  EXPECT_EQ(printed->font_family, "Liberation Serif");
  EXPECT_EQ(printed->first_cell_colour, "#ff0000");
  ASSERT_EQ(printed->tables.size(), 2u);
  EXPECT_EQ(printed->tables[0][0], (QStringList{QString::fromUtf8("Деталь"), QString::fromUtf8("М8"),
                                                QString::fromUtf8("М10"), QString::fromUtf8("М12")}));
  EXPECT_EQ(printed->tables[1][1], (QStringList{QString::fromUtf8("Болт головки"), "120"}));
  // The empty cell is a blank on paper, not the entity's name.
  EXPECT_EQ(printed->tables[0][1], (QStringList{QString::fromUtf8("Болт головки"), "25", "", "90"}));
  // The page view goes with the preview.
  EXPECT_TRUE(grid->parentWidget()->findChildren<TSkHtml*>().isEmpty());
}

}  // namespace
}  // namespace remont
