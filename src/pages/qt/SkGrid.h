// TSkGrid: the grid element (description type "grid"), a table of texts whose
// first row and first column are fixed cells. It can draw its cells itself in
// a fixed, an even and an odd colour with two fonts, lets the user size rows
// and columns by dragging their lines in the fixed cells, fills itself from a
// table file (elements/GridHtml.h), and prints itself through the print
// preview as an HTML page of tables (elements/GridPrint.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QTableWidget>
#include <optional>
#include <string>

#include "elements/GridPrint.h"
#include "elements/qt/Element.h"

namespace remont {

class TSkGrid : public QTableWidget, public TElement {
  Q_OBJECT

 public:
  static constexpr int kFixedCols = 1;
  static constexpr int kFixedRows = 1;

  explicit TSkGrid(QWidget* parent = nullptr);

  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  // The table file's size and cells; a file that ParseTableFile refuses
  // changes nothing. True when taken.
  bool LoadGridFile(const std::string& bytes);

  // On: DrawGridCell paints every cell; off: the table paints itself.
  void SetCustomDraw(bool on);
  bool CustomDraw() const { return custom_draw_; }
  void DrawGridCell(QPainter& painter, int column, int row, const QRect& rect) const;
  // The first column's width, kept when the default width changes.
  void SetFixedColWidth(int width);
  // The default width of every column (all are reset); the first keeps its own.
  void SetCellColWidth(int width);

  RGridPrint PrintData() const;
  // grid_print: the page of PrintData in a hidden page view, in the print preview.
  void PrintGrid();

  // Key values: colour numbers (red in the low byte), none when unset.
  std::optional<int> fixed_colour, even_colour, odd_colour;
  bool alternate_rows = true;
  int first_col_width = 0;  // 0: unset
  int print_column = 0;     // 0: every column in one printed table
  QFont fixed_font;
  QColor fixed_text;
  QFont cell_font;
  QColor cell_text;

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  // A line that the user can drag: a column's right edge in the fixed row,
  // or a row's bottom edge in the fixed column.
  struct Sizing {
    bool column = false;
    int index = -1;
    int start_pos = 0;
    int start_size = 0;
  };
  bool SizingAt(const QPoint& pos, Sizing& sizing) const;

  bool custom_draw_ = false;
  std::optional<Sizing> dragging_;
};

}  // namespace remont
