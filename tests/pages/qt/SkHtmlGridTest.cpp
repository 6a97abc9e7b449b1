// The generated HTML table element built from descriptions: its table from a
// table file, the keys that shape it (also after load), rendering once after
// the section, centring, and files that are missing or too short.
#include "pages/qt/SkHtmlGrid.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "description/qt/SkStract.h"
#include "elements/qt/FrmForm.h"
#include "support/FakePlatform.h"
#include "support/qt/TestManual.h"

namespace remont {
namespace {

using test::FakePlatform;
using test::TestManual;
using Texts = std::vector<std::string>;

// The header asks for three rows of two columns and six cell lines follow, the last one empty;
// that empty cell is read back later as a single non-breaking space at row 2, column 1.
const char kFluids[] =
    "3#2\r\nЖидкость\r\nОбъём, л\r\nМоторное масло\r\n3,5\r\nОхлаждающая жидкость\r\n\r\n";

class SkHtmlGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manual.Add("tables/fluids.txt", Ru(kFluids));
    // The header asks for two by three, which is six cells, but only five lines follow. This is
    // the too-short file, and it must leave the table as the line and row keys made it, with no
    // message.
    manual.Add("tables/short.txt", "2#3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    // The manual must open before any description is built from it.
    ASSERT_TRUE(manual.Open());
  }

  // The keys are appended under a fixed form section and a [fluids] section. The old engine is
  // reset before the new one is made so the two never hold elements on the window at once. The
  // returned grid stays valid only until the next Build.
  TskHtmlGrid* Build(const std::string& keys) {
    manual.AddLoose("desc.txt", Ru("[frm]\ntype=form\n[fluids]\n" + keys));
    engine.reset();
    engine = std::make_unique<TSkStract>(&window, "desc.txt");
    engine->LoadStruct();
    engine->ShowPage();
    // This gives nullptr when the element is missing or not an HTML grid, which the tests catch
    // with ASSERT_NE.
    return dynamic_cast<TskHtmlGrid*>(engine->FindElement("fluids"));
  }

  FakePlatform platform;
  TestManual manual;
  TfrmFORM window;
  std::unique_ptr<TSkStract> engine;
};

// The tables of the page shown, outermost first.
std::vector<QTextTable*> Tables(TskHtmlGrid& grid) {
  std::vector<QTextTable*> out;
  // This is a breadth-first walk that starts at the root frame, which is not itself a table.
  // Popping from the front and appending children lists outer tables before nested ones, so in the
  // centred case tables[0] is the frame and back() is the data table.
  std::vector<QTextFrame*> frames = {grid.Viewer()->document()->rootFrame()};
  while (!frames.empty()) {
    QTextFrame* f = frames.front();
    frames.erase(frames.begin());
    if (auto* t = qobject_cast<QTextTable*>(f)) out.push_back(t);
    for (QTextFrame* child : f->childFrames()) frames.push_back(child);
  }
  return out;
}

QString CellText(QTextTable* t, int r, int c) {
  // The text is not trimmed, so a cell holding a non-breaking space can be told apart from one
  // holding an ordinary blank.
  QTextCursor cur = t->cellAt(r, c).firstCursorPosition();
  cur.setPosition(t->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
  return cur.selectedText();
}

TEST_F(SkHtmlGridTest, ShowsTheTableOnceAfterAllItsKeys) {
  // Keys after load still shape the table: it is rendered after the last one.
  TskHtmlGrid* grid = Build(
      "Type=Html_Grid\nwidth=500\nheight=300\nLoad=tables/fluids.txt\nRow=3\nwidth_one_row=100\n"
      "Width_Row=50\nwidth_table=640\ncolor_even=#FFFF00\ncolor_noteven=silver\nfont_name=DejaVu Serif\n"
      "font_size=0\ncolor_bordur=#123456\n");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->AutoRender());
  // Many keys follow Load, yet the page is rendered only once, after the section ends.
  EXPECT_EQ(grid->TimesShown(), 1);
  EXPECT_EQ(grid->border_colour, "#123456");
  EXPECT_EQ(grid->Viewer()->document()->defaultFont().family(), "DejaVu Serif");

  const std::vector<QTextTable*> tables = Tables(*grid);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* t = tables[0];
  EXPECT_EQ(t->rows(), 3);
  EXPECT_EQ(t->columns(), 3);
  // 100 + 2 × 50, whatever width_table says.
  EXPECT_EQ(t->format().width(), QTextLength(QTextLength::FixedLength, 200));
  // The first column takes width_one_row (100) and each of the other two takes Width_Row (50).
  EXPECT_EQ(t->format().columnWidthConstraints(),
            (QList<QTextLength>{QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 50),
                                QTextLength(QTextLength::FixedLength, 50)}));
  EXPECT_EQ(CellText(t, 1, 0), QString::fromUtf8("Моторное масло"));
  EXPECT_EQ(CellText(t, 2, 1), QString(QChar(0xA0)));  // an empty cell
  // The cell that row=3 added holds a blank, not the empty cell's space.
  EXPECT_TRUE(CellText(t, 0, 2).trimmed().isEmpty());
  EXPECT_NE(CellText(t, 0, 2), QString(QChar(0xA0)));
  // Rows shaded from the first, which is odd.
  EXPECT_EQ(t->cellAt(0, 0).format().background().color(), QColor(0xC0, 0xC0, 0xC0));
  // Row index 1 is the second row, which is even, so it takes color_even's #FFFF00.
  EXPECT_EQ(t->cellAt(1, 2).format().background().color(), QColor(Qt::yellow));
}

TEST_F(SkHtmlGridTest, CentredInAFrameOrAsItIsWithTheTableSizeKeys) {
  struct Case {
    const char* keys;
    size_t tables;  // a centred table sits in the frame table
    QTextLength width;
  };
  // With no size keys the width is 100 percent. width_table=-1 gives a table with no width at all,
  // and 320 gives a fixed width. center=1 wraps the table in a full-width frame table, which makes
  // two tables.
  const Case cases[] = {
      {"type=html_grid\nload=tables/fluids.txt\n", 1, QTextLength(QTextLength::PercentageLength, 100)},
      {"type=html_grid\nload=tables/fluids.txt\nwidth_table=-1\n", 1, QTextLength()},
      {"type=html_grid\nwidth_table=320\nload=tables/fluids.txt\n", 1, QTextLength(QTextLength::FixedLength, 320)},
      {"type=html_grid\ncenter=1\nwidth_table=320\nload=tables/fluids.txt\n", 2,
       QTextLength(QTextLength::FixedLength, 320)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TskHtmlGrid* grid = Build(c.keys);
    ASSERT_NE(grid, nullptr);
    const std::vector<QTextTable*> tables = Tables(*grid);
    ASSERT_EQ(tables.size(), c.tables);
    EXPECT_EQ(tables.back()->format().width(), c.width);
    EXPECT_EQ(tables.back()->rows(), 3);
    if (c.tables == 2) {
      EXPECT_EQ(tables[0]->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    }
  }
}

TEST_F(SkHtmlGridTest, AFileMissingOrTooShortLeavesTheTableAsItWas) {
  // Both cases here expect cell (1,1) to hold a blank.
  TskHtmlGrid* grid = Build("type=html_grid\nline=2\nrow=2\nload=tables/short.txt\n");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(platform.messages.empty());
  ASSERT_EQ(Tables(*grid).size(), 1u);
  EXPECT_EQ(Tables(*grid)[0]->rows(), 2);
  EXPECT_TRUE(CellText(Tables(*grid)[0], 1, 1).trimmed().isEmpty());
  EXPECT_NE(CellText(Tables(*grid)[0], 1, 1), QString(QChar(0xA0)));

  // A missing file gives the FileNotFound message and no table, but the grid still counts one
  // showing.
  grid = Build("type=html_grid\nload=tables/none.txt\n");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(platform.messages, Texts{msg::FileNotFound("tables/none.txt")});
  EXPECT_TRUE(Tables(*grid).empty());
  EXPECT_EQ(grid->TimesShown(), 1);

  // Loaded again with fewer rows: exactly the new ones.
  grid = Build("type=html_grid\nline=7\nload=tables/fluids.txt\n");
  // A load made after the section renders again, so TimesShown reaches 2. It also replaces every
  // row, leaving one row even though line=7.
  grid->LoadGridFile("1#1\r\nx\r\n");
  ASSERT_EQ(Tables(*grid).size(), 1u);
  EXPECT_EQ(Tables(*grid)[0]->rows(), 1);
  EXPECT_EQ(grid->TimesShown(), 2);
}

}  // namespace
}  // namespace remont
