/*
 * Builds a stack of TPoloska strips, owned as raw child pointers in bars_ and deleted by ClearBars
 * and the destructor. Data lines from a file go through ParseDiagramLines into AddBar, one strip
 * each. The shared maximum only grows; when it changes, every strip is laid out again. PlaceBars
 * stacks strips from the top, and AdjustDiagramHeight makes the diagram exactly as tall as its
 * strips.
 */
#include "elements/qt/SkDiagram.h"

#include "common/Helpers.h"
#include "common/FileSystem.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"

namespace remont {
namespace {

// The default for both text fonts: 8 pt Verdana in white.
RTextFont Verdana() {
  QFont font(QStringLiteral("Verdana"));
  font.setPointSize(8);
  return {font, ToQColor(0xFFFFFF)};
}

}  // namespace

TskDiagram::TskDiagram(QWidget* parent)
    : QWidget(parent),
      bar_colour(ToQColor(255)),
      separator_colour(ToQColor(0xC0C0C0)),
      strip_colour(ToQColor(0x808080)),
      caption_font(Verdana()),
      number_font(Verdana()) {
  resize(300, 200);
  setAutoFillBackground(true);
  SetShowHint(this, true);
}

TskDiagram::~TskDiagram() { ClearBars(); }

void TskDiagram::LoadDiagramFile(const std::string& name) {
  const std::optional<std::string> bytes = ReadLooseFile(GetProgramPath(name));
  if (!bytes) {
    CurrentPlatform().ShowMessage(msg::CannotOpenFile(name), MessageKind::Error);
    return;
  }
  SetDiagramData(SplitLines(*bytes));
}

// ClearBars resets the maximum to 0, so the largest value is set before any strip exists. For
// values 30, 80, 50 the maximum becomes 80 first, and each AddBar leaves it alone. If every value
// is negative, it stays 0.
void TskDiagram::SetDiagramData(const std::vector<std::string>& lines) {
  // Painting waits for the whole set of strips; the diagram's own visibility stays.
  setUpdatesEnabled(false);
  ClearBars();
  const std::vector<RDiagramBar> bars = ParseDiagramLines(lines, DiagramDecimalSeparator());
  double largest = 0;
  for (const RDiagramBar& b : bars)
    if (b.value > largest) largest = b.value;
  SetDiagramMax(largest);
  for (const RDiagramBar& b : bars) AddBar(b.caption, b.value);
  AdjustDiagramHeight();
  setUpdatesEnabled(true);
  if (parentWidget()) parentWidget()->repaint();
}

// This also drops a maximum set by the max key.
void TskDiagram::ClearBars() {
  for (TPoloska* bar : bars_) delete bar;
  bars_.clear();
  maximum_ = 0;
}

// With the maximum at 80, a value of 50 is ignored. A value of 80 only copies the scale, and 100
// relays out every strip.
void TskDiagram::SetDiagramMax(double value) {
  if (value < maximum_) return;
  const bool changed = value != maximum_;
  maximum_ = value;
  for (TPoloska* bar : bars_) {
    bar->maximum = value;
    // Laid out at once: bars drawn on the old scale until the next resize would be wrong.
    if (changed) bar->RelayoutBar();
  }
}

// Colours, margin and separator height are copied into the new strip. The fonts are passed by
// address, so later font keys also reach existing strips.
void TskDiagram::AddBar(const std::string& caption, double value) {
  SetDiagramMax(value);
  auto* bar = new TPoloska(this);
  QPalette p = bar->palette();
  p.setColor(QPalette::Window, strip_colour);
  bar->setPalette(p);
  bar->maximum = maximum_;
  bar->SetBarValue(value);
  bar->caption = caption;
  bar->bar_colour = bar_colour;
  bar->separator_colour = separator_colour;
  bar->caption_font = &caption_font;
  bar->number_font = &number_font;
  bar->separator_height = separator_height;
  bar->margin = margin;
  bars_.push_back(bar);
  PlaceBars();
  // The strip is placed before its layout, so RelayoutBar uses its final size.
  bar->show();
  bar->RelayoutBar();
}

void TskDiagram::SetBarHeight(int height) {
  bar_height_ = height;
  PlaceBars();
  AdjustDiagramHeight();
}

void TskDiagram::AdjustDiagramHeight() {
  // For example, 5 strips of 20 px give a height of 100.
  resize(width(), static_cast<int>(bars_.size()) * bar_height_);
  RequestAlign(this);
}

void TskDiagram::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceBars();
}

// Strips aligned to the top: the diagram's width, stacked in the order added.
void TskDiagram::PlaceBars() {
  // Strip i sits at y = i × bar height; with 20 px strips, the third one is at 40.
  for (size_t i = 0; i < bars_.size(); ++i)
    bars_[i]->setGeometry(0, static_cast<int>(i) * bar_height_, width(), bar_height_);
}

namespace {

RElementClass MakeDiagramClass() {
  using D = TskDiagram;
  RElementClass c;
  c.Type = "diagram";
  c.Make = [](QWidget* parent, const std::string&, TElementHost&) { return new TskDiagram(parent); };
  c.Keys = {
      Key<D>("load", [](D& d, const TKeyValue& v) { d.LoadDiagramFile(v.Text()); }),
      Key<D>("max", [](D& d, const TKeyValue& v) { d.SetDiagramMax(v.Number()); }),
      Key<D>("height_line", [](D& d, const TKeyValue& v) { d.SetBarHeight(v.Number()); }),
      Key<D>("color_polosa", [](D& d, const TKeyValue& v) { d.bar_colour = ToQColor(v.Colour()); }),
      Key<D>("color_separat", [](D& d, const TKeyValue& v) { d.separator_colour = ToQColor(v.Colour()); }),
      Key<D>("font_caption", [](D& d, const TKeyValue& v) {
        // Strips point at this font, so a repaint of the diagram is enough to show the change.
        ApplyFontSpec(d.caption_font.font, d.caption_font.colour, v.Text());
        d.update();
      }),
      Key<D>("font_number", [](D& d, const TKeyValue& v) {
        ApplyFontSpec(d.number_font.font, d.number_font.colour, v.Text());
        d.update();
      }),
      Key<D>("margin", [](D& d, const TKeyValue& v) { d.margin = v.Number(); }),
      Key<D>("separate", [](D& d, const TKeyValue& v) { d.separator_height = v.Number(); }),
      HintKey(),
      AnchorKey(),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeDiagramClass());

}  // namespace remont
