// TskDiagram: the bar diagram element (description type "diagram"). It reads
// a small data file of caption=value lines from the program folder and shows
// one strip (TPoloska) per line, stacked from the top in the order read, all
// on one scale whose maximum is the largest value or the max key, whichever
// is larger.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "elements/qt/Element.h"
#include "elements/qt/Poloska.h"

namespace remont {

class TskDiagram : public QWidget, public TElement {
  Q_OBJECT

 public:
  explicit TskDiagram(QWidget* parent = nullptr);
  ~TskDiagram() override;

  // Key load: a file beside the program (not in the archive). A file that
  // cannot be read is reported and the strips shown stay.
  void LoadDiagramFile(const std::string& name);
  // Rebuilds every strip from caption=value lines; the maximum starts again at 0.
  void SetDiagramData(const std::vector<std::string>& lines);
  void ClearBars();
  void AddBar(const std::string& caption, double value);
  // Only raises the maximum; the strips take it and are laid out again.
  void SetDiagramMax(double value);
  void SetBarHeight(int height);
  // The diagram's height becomes the strips' count × the strip height.
  void AdjustDiagramHeight();

  double Maximum() const { return maximum_; }
  int BarHeight() const { return bar_height_; }
  const std::vector<TPoloska*>& Bars() const { return bars_; }

  // Keys that shape the strips made afterwards.
  QColor bar_colour;
  QColor separator_colour;
  QColor strip_colour;
  int separator_height = 2;
  int margin = 2;
  RTextFont caption_font;
  RTextFont number_font;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBars();

  std::vector<TPoloska*> bars_;
  int bar_height_ = 20;
  double maximum_ = 0;
};

}  // namespace remont
