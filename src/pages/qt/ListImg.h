// TListImg: the image strip (description type "list_img"). A row of
// thumbnails from a list file of the manual, drawn as a generated page
// (pages/StripHtml.h) in a page view that the strip owns, the current
// thumbnail framed red, with optional arrows before and after the row and
// optional next and previous buttons elsewhere in the window. A click on a
// thumbnail or an arrow, the buttons and the Left and Right keys move the
// selection; every move raises the strip's action, "*" and the chosen item's
// name through OnCommand (the engine's dispatcher).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "common/HelpAction.h"
#include "elements/qt/Element.h"
#include "pages/StripHtml.h"

namespace remont {

class TSkButton;
class TSkHtml;

class TListImg : public QWidget, public TElement {
  Q_OBJECT

 public:
  explicit TListImg(QWidget* parent = nullptr);

  // Where each selection is reported.
  std::function<void(const RHelpAction&)> OnCommand;

  // Key load: reads the list file through the archive and shows the row.
  void LoadStrip(const std::string& name);
  // Shows the row with the current selection; nothing without items.
  void RenderStrip();
  // Makes the named item current and shows the row again at the same
  // horizontal position; a name no item has changes nothing.
  void SelectStripItem(const std::string& name);
  // The same by index; outside the list nothing changes.
  void SelectIndex(int index);
  int FindStripItem(const std::string& name) const { return items_.Find(name); }
  // The previous button is enabled off the first item, the next one off the last.
  void UpdateButtons();
  // The button then moves the selection instead of raising its own action.
  void SetNextButton(TSkButton* button);
  void SetPrevButton(TSkButton* button);
  // Key scroll: the view may show its horizontal bar.
  void SetStripScroll(bool on);
  bool StripScroll() const { return scroll_; }
  // Key color: the view's background.
  void SetStripBackground(const QColor& colour);
  // A link of the row: "next", "prev" or an item's name. The selection
  // follows and the action is raised with the item, whether or not one moved.
  void StripCommand(const RHelpAction& request);

  // Key center: the row is centred in the view (from the next showing on).
  void SetCentred(bool on) { centred_ = on; }
  // Keys next_gif and prev_gif: the active arrow "*" the one at the end.
  void SetNextArrows(const std::string& pair);
  void SetPrevArrows(const std::string& pair);

  const TStripItems& Items() const { return items_; }
  TSkHtml* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Buttons and keys: one item on (or back), then the current item is raised.
  void Step(int delta);
  // The mouse over a link of the row (target empty: off every link).
  void Hover(const std::string& target);

  TSkHtml* view_ = nullptr;
  TStripItems items_;
  RStripArrows arrows_;
  bool centred_ = false;
  bool scroll_ = true;
  QPointer<TSkButton> next_button_;
  QPointer<TSkButton> prev_button_;
};

}  // namespace remont
