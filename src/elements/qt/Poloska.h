// TPoloska: one strip of a bar diagram. A grey band with a bar filled in
// proportion to its value, the value's name at the left, the value at the
// right and a separator line at the bottom (elements/DiagramRules.h lays it
// out). Its fonts belong to the diagram that made it.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <string>

#include "elements/DiagramRules.h"

namespace remont {

// A font with its text colour, as a diagram keeps its two.
struct RTextFont {
  QFont font;
  QColor colour;
};

class TPoloska : public QWidget {
  Q_OBJECT

 public:
  explicit TPoloska(QWidget* parent = nullptr);

  void SetBarValue(double value) { value_ = value; }
  double Value() const { return value_; }
  // Lays the strip out for a width and height (every resize does it).
  void LayoutBar(int width, int height);
  // LayoutBar for the strip's own size, then a repaint.
  void RelayoutBar();
  void PaintBar(QPainter& painter);
  const RBarLayout& Layout() const { return layout_; }

  std::string caption = "TPoloska";
  double maximum = 100;
  QColor bar_colour;
  QColor separator_colour;
  int separator_height = 2;
  int margin = 2;
  const RTextFont* caption_font = nullptr;
  const RTextFont* number_font = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  double value_ = 0;
  RBarLayout layout_;
};

// The user's decimal separator, with which diagram values are read and shown.
char DiagramDecimalSeparator();

}  // namespace remont
