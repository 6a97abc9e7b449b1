/*
 * Draws one diagram strip. LayoutBar computes the bar, separator and text rectangles from the
 * current value, maximum, margin and separator height, on every resize or RelayoutBar call.
 * PaintBar fills the background, bar and separator, then draws the caption left-aligned and the
 * number right-aligned in the same text rectangle. The two font pointers are owned by the caller;
 * when null, the painter's current font and pen are used.
 */
#include "elements/qt/Poloska.h"

#include <QLocale>
#include <QPainter>

#include "common/qt/QtText.h"
#include "elements/qt/ElementSupport.h"

namespace remont {
namespace {

// RBarRect holds edges, so width = right - left.
QRect ToQRect(const RBarRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

char DiagramDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // Only a single ASCII character is used, for example ','. A multi-character or non-ASCII
  // separator falls back to '.'.
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

TPoloska::TPoloska(QWidget* parent)
    : QWidget(parent), bar_colour(ToQColor(255)), separator_colour(ToQColor(0xC0C0C0)) {
  resize(150, 20);
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(0x808080));
  setPalette(p);
}

void TPoloska::LayoutBar(int width, int height) {
  // Reads value, maximum, margin and separator height as they are now. Changing them later needs
  // another LayoutBar.
  layout_ = remont::LayoutBar(width, height, value_, maximum, margin, separator_height);
}

void TPoloska::RelayoutBar() {
  LayoutBar(width(), height());
  update();
}

void TPoloska::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutBar(width(), height());
}

void TPoloska::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBar(painter);
}

void TPoloska::PaintBar(QPainter& painter) {
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // A bar whose right edge is left of its start (a negative value) fills nothing.
  if (value_ != 0 && layout_.bar.right > layout_.bar.left) painter.fillRect(ToQRect(layout_.bar), bar_colour);
  painter.fillRect(ToQRect(layout_.separator), separator_colour);
  const QRect text = ToQRect(layout_.text);
  if (caption_font) {
    painter.setFont(caption_font->font);
    painter.setPen(caption_font->colour);
  }
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ToQ(caption));
  if (number_font) {
    painter.setFont(number_font->font);
    painter.setPen(number_font->colour);
  }
  painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   ToQ(FormatDiagramNumber(value_, DiagramDecimalSeparator())));
}

}  // namespace remont
