/*
 * A table element whose cells come from a table file. The cells are painted by the style until any
 * colour key is given; from then on DrawGridCell paints them, using colours and fonts chosen by
 * cell kind. The table's own grid is off, and a delegate shrinks every cell by one pixel on the
 * right and bottom, so the gaps show as lines. viewportEvent lets the user drag column edges
 * inside the first row and row edges inside the first column. Printing turns PrintData into an
 * HTML page and shows it in a print preview.
 */
#include "pages/qt/SkGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "archive/Pack.h"
#include "common/qt/QtText.h"
#include "elements/GridHtml.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"
#include "pages/qt/PrintPreview.h"
#include "pages/qt/SkHtml.h"

namespace remont {
namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
// For example, with an edge at x 100, a press anywhere from x 98 to 102 grabs that edge.
constexpr int kSizingReach = 2;  // pixels either side of a line that grab it

// The page view's HTML reader takes "&nbsp" only with its semicolon, where
// browsers also read it without; the page printed must not show the name.
std::vector<std::string> WithNbspClosed(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    // The search resumes after the five letters of the name, so a semicolon just inserted is never
    // scanned again. For example, "a&nbspb" becomes "a&nbsp;b", while "&nbsp;" is left as it is.
    for (size_t at = line.find("&nbsp"); at != std::string::npos; at = line.find("&nbsp", at + 5)) {
      // at + 5 equal to the line's size means the name ends the line, so the semicolon is appended
      // at the end.
      if (at + 5 == line.size() || line[at + 5] != ';') line.insert(at + 5, ";");
    }
  }
  return lines;
}

// A cell counts as fixed when it lies in one of the first kFixedCols columns or the first
// kFixedRows rows.
bool IsFixed(int column, int row) { return column < TSkGrid::kFixedCols || row < TSkGrid::kFixedRows; }

// Each cell keeps one pixel at its right and bottom for the grid's line.
class TGridCellDelegate : public QStyledItemDelegate {
 public:
  explicit TGridCellDelegate(TSkGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    if (grid_->CustomDraw()) {
      grid_->DrawGridCell(*painter, index.column(), index.row(), cell);
      return;
    }
    // In style painting, fixed cells get the Button colour underneath before the style draws the
    // item inside the shrunken rectangle.
    if (IsFixed(index.column(), index.row())) painter->fillRect(cell, grid_->palette().color(QPalette::Button));
    QStyleOptionViewItem o = option;
    o.rect = cell;
    QStyledItemDelegate::paint(painter, o, index);
  }

 private:
  TSkGrid* grid_;
};

}  // namespace

// The grid starts at five by five. Its headers are hidden, so resizing by dragging is handled in
// viewportEvent instead. A minimum section size of 1 lets a drag shrink a line down to the single
// pixel that viewportEvent allows.
TSkGrid::TSkGrid(QWidget* parent) : QTableWidget(5, 5, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
  verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, kDefaultColWidth);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, kDefaultRowHeight);
  setShowGrid(false);
  // There is no editing and no selection: the grid only displays its cells.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(true);
  setItemDelegate(new TGridCellDelegate(this));
  // Tracking delivers mouse moves with no button held, which lets the resize cursor appear while
  // hovering over a line.
  viewport()->setMouseTracking(true);
  // The fonts and text colours start as the widget's own, and the font keys replace them later.
  fixed_font = font();
  cell_font = font();
  fixed_text = palette().color(QPalette::Text);
  cell_text = fixed_text;
}

std::string TSkGrid::Cell(int column, int row) const {
  // QTableWidget takes the row first, but these methods take the column first. A cell that has
  // never been set reads as empty.
  const QTableWidgetItem* it = item(row, column);
  return it ? FromQ(it->text()) : std::string();
}

void TSkGrid::SetCell(int column, int row, const std::string& text) {
  QTableWidgetItem* it = item(row, column);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, column, it);
  }
  it->setText(ToQ(text));
}

// On a parse failure the grid keeps its size and contents and false is returned. Otherwise the
// grid is cleared, resized to the file's rows and columns, and every cell is filled, which relies
// on cells holding that many rows of that many entries.
bool TSkGrid::LoadGridFile(const std::string& bytes) {
  const std::optional<RTableFile> table = ParseTableFile(bytes);
  if (!table) return false;
  clearContents();
  setRowCount(table->rows);
  setColumnCount(table->columns);
  for (int r = 0; r < table->rows; ++r)
    for (int c = 0; c < table->columns; ++c) SetCell(c, r, table->cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
  return true;
}

void TSkGrid::SetCustomDraw(bool on) {
  custom_draw_ = on;
  viewport()->update();
}

void TSkGrid::DrawGridCell(QPainter& painter, int column, int row, const QRect& rect) const {
  const EGridCell kind = GridCellKind(column, row, IsFixed(column, row), alternate_rows);
  // Fixed cells use the fixed colour and Even cells the even colour; every other kind uses the odd
  // colour.
  const std::optional<int>& colour = kind == EGridCell::Fixed  ? fixed_colour
                                     : kind == EGridCell::Even ? even_colour
                                                               : odd_colour;
  // A colour not given leaves the cell in the table's own background.
  painter.fillRect(rect, colour ? ToQColor(*colour) : palette().color(QPalette::Base));
  const bool fixed = kind == EGridCell::Fixed;
  painter.setFont(fixed ? fixed_font : cell_font);
  painter.setPen(fixed ? fixed_text : cell_text);
  // The text is inset by 3 pixels on the left and 1 pixel at the top, and it wraps inside the
  // cell.
  painter.drawText(rect.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQ(Cell(column, row)));
}

void TSkGrid::SetFixedColWidth(int width) {
  // The width is remembered so that SetCellColWidth can give it back to column 0.
  first_col_width = width;
  if (columnCount() > 0) setColumnWidth(0, width);
}

void TSkGrid::SetCellColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
  // A first_col_width of 0 means width_fix was never given, so column 0 takes the common width.
  // Given width_fix 80 and width_cell 50 in either order, column 0 ends at 80 and the other
  // columns at 50.
  if (first_col_width != 0 && columnCount() > 0) setColumnWidth(0, first_col_width);
}

RGridPrint TSkGrid::PrintData() const {
  RGridPrint g;
  // There is one row vector per grid row, filled in column order, and the fixed cells are
  // included.
  g.cells.resize(static_cast<size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) g.cells[static_cast<size_t>(r)].push_back(Cell(c, r));
  g.fixed_colour = fixed_colour;
  g.even_colour = even_colour;
  g.odd_colour = odd_colour;
  g.alternate_rows = alternate_rows;
  g.columns_per_table = print_column;
  return g;
}

void TSkGrid::PrintGrid() {
  // A hidden page on the grid's parent, in the cell font; it goes when the preview closes.
  auto view = std::make_unique<TSkHtml>(parentWidget());
  view->hide();
  QFont font = view->Viewer()->document()->defaultFont();
  font.setFamily(cell_font.family());
  // A point size of zero or less, as with a font set in pixels, keeps the document's own size.
  if (cell_font.pointSize() > 0) font.setPointSize(cell_font.pointSize());
  view->Viewer()->document()->setDefaultFont(font);
  view->LoadLines(WithNbspClosed(GridPrintLines(PrintData())));
  ShowPrintPreview(window(), view.get());
}

bool TSkGrid::SizingAt(const QPoint& pos, Sizing& sizing) const {
  if (rowCount() == 0 || columnCount() == 0) return false;
  // Column edges are looked for only inside the band of row 0, and row edges only inside the band
  // of column 0. Columns are checked first, so where both bands match, the column edge wins.
  const int fixed_bottom = rowViewportPosition(0) + rowHeight(0);
  const int fixed_right = columnViewportPosition(0) + columnWidth(0);
  if (pos.y() >= rowViewportPosition(0) && pos.y() < fixed_bottom) {
    for (int c = 0; c < columnCount(); ++c) {
      if (isColumnHidden(c)) continue;
      const int edge = columnViewportPosition(c) + columnWidth(c);
      if (std::abs(pos.x() - edge) <= kSizingReach) {
        // The fields are: whether the line is a column edge, the line's index, where the press
        // started, and the size at that moment.
        sizing = {true, c, pos.x(), columnWidth(c)};
        return true;
      }
    }
  }
  if (pos.x() >= columnViewportPosition(0) && pos.x() < fixed_right) {
    for (int r = 0; r < rowCount(); ++r) {
      if (isRowHidden(r)) continue;
      const int edge = rowViewportPosition(r) + rowHeight(r);
      if (std::abs(pos.y() - edge) <= kSizingReach) {
        sizing = {false, r, pos.y(), rowHeight(r)};
        return true;
      }
    }
  }
  return false;
}

bool TSkGrid::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      Sizing s;
      // A left press on a line starts the drag and is consumed, so the table itself sees nothing
      // of the press.
      if (m->button() == Qt::LeftButton && SizingAt(m->position().toPoint(), s)) {
        dragging_ = s;
        return true;
      }
      break;
    }
    case QEvent::MouseMove: {
      const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (dragging_) {
        const int delta = (dragging_->column ? pos.x() : pos.y()) - dragging_->start_pos;
        // For example, a width of 64 grabbed at x 100 and dragged to x 80 becomes 44; however far
        // the drag goes, the size stays at least 1.
        const int size = std::max(1, dragging_->start_size + delta);
        if (dragging_->column) setColumnWidth(dragging_->index, size);
        else setRowHeight(dragging_->index, size);
        return true;
      }
      Sizing s;
      if (SizingAt(pos, s)) viewport()->setCursor(s.column ? Qt::SplitHCursor : Qt::SplitVCursor);
      else viewport()->unsetCursor();
      break;
    }
    case QEvent::MouseButtonRelease:
      if (dragging_) {
        // Releasing the button ends the drag, and that release is consumed as well.
        dragging_.reset();
        return true;
      }
      break;
    default:
      break;
  }
  return QTableWidget::viewportEvent(event);
}

namespace {

std::optional<int> KeyColour(TSkGrid& g, const TKeyValue& v) {
  // Any colour key switches the grid to DrawGridCell for good, because no key here switches custom
  // drawing off again.
  const int colour = v.Colour();
  g.SetCustomDraw(true);
  return colour;
}

RElementClass MakeGridClass() {
  using G = TSkGrid;
  RElementClass c;
  c.Type = "grid";
  c.Make = [](QWidget* parent, const std::string&, TElementHost&) { return new TSkGrid(parent); };
  c.Keys = {
      ActionKey(),
      Key<G>("font_fix", [](G& g, const TKeyValue& v) {
        // The spec sets both the font and the text colour, and the cells are repainted with them
        // straight away.
        ApplyFontSpec(g.fixed_font, g.fixed_text, v.Text());
        g.viewport()->update();
      }),
      Key<G>("font_cell", [](G& g, const TKeyValue& v) {
        ApplyFontSpec(g.cell_font, g.cell_text, v.Text());
        g.viewport()->update();
      }),
      Key<G>("color_fix", [](G& g, const TKeyValue& v) { g.fixed_colour = KeyColour(g, v); }),
      Key<G>("color_even", [](G& g, const TKeyValue& v) { g.even_colour = KeyColour(g, v); }),
      Key<G>("color_noteven", [](G& g, const TKeyValue& v) { g.odd_colour = KeyColour(g, v); }),
      Key<G>("draw_line", [](G& g, const TKeyValue& v) {
        g.alternate_rows = v.Bool();
        g.viewport()->update();
      }),
      Key<G>("width_fix", [](G& g, const TKeyValue& v) { g.SetFixedColWidth(v.Number()); }),
      Key<G>("width_cell", [](G& g, const TKeyValue& v) { g.SetCellColWidth(v.Number()); }),
      Key<G>("print_column", [](G& g, const TKeyValue& v) { g.print_column = v.Number(); }),
      // A key of our own: without it nothing would fill the cells.
      Key<G>("load", [](G& g, const TKeyValue& v) { g.LoadGridFile(TPack(v.Text()).Bytes()); }),
      AnchorKey(),
      SkinKey(),
  };
  c.Commands = {
      Command<G>("grid_print", [](G& g, const RCommandCall&) { g.PrintGrid(); }),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeGridClass());

}  // namespace remont
