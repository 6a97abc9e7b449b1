/*
 * Wraps a page view that shows the strip's generated row, and sends each selection move through
 * StripCommand or Step. Links in the page arrive as commands because picture zooming is off.
 * Hovering a link shows the magnifier cursor and that item's hint. The Left and Right keys on the
 * viewer, and the optional buttons, call Step. StripCommand shows the row again at the same
 * horizontal scroll, then raises the strip's action joined with the item's name through OnCommand,
 * which the class's Make connects to the host's dispatcher.
 */
#include "pages/qt/ListImg.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include "archive/Pack.h"
#include "common/Helpers.h"
#include "common/qt/Cursors.h"
#include "common/qt/QtText.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"
#include "elements/qt/SkButton.h"
#include "pages/qt/SkHtml.h"

namespace remont {

namespace {

// "active*end": the two pictures of an arrow key.
void SplitArrows(const std::string& pair, std::string& active, std::string& end) {
  end = pair;
  // For example, "on.gif*off.gif" gives the active picture "on.gif" and the end picture "off.gif".
  active = CutToken(end, "*");
}

}  // namespace

TListImg::TListImg(QWidget* parent) : QWidget(parent) {
  view_ = new TSkHtml(this);
  // Picture links come here as commands instead of opening the picture window.
  view_->SetZoomPictures(false);
  view_->OnCommand = [this](const RHelpAction& r) { StripCommand(r); };
  QTextBrowser* viewer = view_->Viewer();
  viewer->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(viewer, &QTextBrowser::highlighted, this,
          [this](const QUrl& url) { Hover(url.isEmpty() ? std::string() : FromQ(QUrl::fromPercentEncoding(url.toEncoded()))); });
  // The filter lets key presses on the viewer reach eventFilter, which turns Left and Right into
  // steps.
  viewer->installEventFilter(this);
  view_->ShowHorzBar(true);
  view_->ShowVertBar(false);
  // The view covers the whole strip; resizeEvent keeps it that way.
  view_->setGeometry(rect());
}

void TListImg::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}

void TListImg::LoadStrip(const std::string& name) {
  const TPack pack(name);
  // Load replaces the items but keeps the current name and index, so a reload keeps the selection
  // as long as the name still exists.
  items_.Load(SplitLines(pack.Bytes()), GetProgramDir());
  RenderStrip();
}

void TListImg::RenderStrip() {
  const std::string page = items_.Html(arrows_, centred_);
  // An empty page, which means there are no items, leaves whatever the view was already showing.
  if (!page.empty()) view_->LoadHtmlText(page);
}

void TListImg::SelectStripItem(const std::string& name) {
  if (!items_.Select(name)) return;
  // The scroll position is read before the page is loaded again and restored afterwards, so the
  // row stays where the user left it.
  const int position = view_->GetHorzPos();
  RenderStrip();
  UpdateButtons();
  view_->SetHorzPos(position);
}

void TListImg::SelectIndex(int index) {
  // This runs only for a valid index. Selecting again by name can move the index to the last item
  // sharing that name.
  if (items_.SelectIndex(index)) SelectStripItem(items_.CurrentName());
}

void TListImg::UpdateButtons() {
  if (prev_button_) prev_button_->setEnabled(items_.HasPrevious());
  if (next_button_) next_button_->setEnabled(items_.HasNext());
}

void TListImg::SetNextButton(TSkButton* button) {
  if (!button) return;
  next_button_ = button;
  // The guard turns a click that arrives after the strip has been deleted into a no-op, because
  // the button may outlive the strip.
  QPointer<TListImg> strip(this);
  button->OnClick = [strip] {
    if (strip) strip->Step(1);
  };
}

void TListImg::SetPrevButton(TSkButton* button) {
  if (!button) return;
  prev_button_ = button;
  QPointer<TListImg> strip(this);
  button->OnClick = [strip] {
    if (strip) strip->Step(-1);
  };
}

void TListImg::Step(int delta) {
  // A step past either end changes nothing, but the current item is still raised. At index 0, for
  // example, Step(-1) raises item 0 again.
  SelectIndex(items_.CurrentIndex() + delta);
  RHelpAction request;
  request.Action = items_.CurrentName();
  StripCommand(request);
}

void TListImg::SetStripScroll(bool on) {
  scroll_ = on;
  view_->ShowHorzBar(on);
}

void TListImg::SetStripBackground(const QColor& colour) {
  for (QWidget* w : {static_cast<QWidget*>(view_), static_cast<QWidget*>(view_->Viewer()->viewport())}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
  }
}

void TListImg::SetNextArrows(const std::string& pair) { SplitArrows(pair, arrows_.next, arrows_.last_next); }

void TListImg::SetPrevArrows(const std::string& pair) { SplitArrows(pair, arrows_.prev, arrows_.first_prev); }

void TListImg::StripCommand(const RHelpAction& request) {
  std::string text = request.Action;
  if (text == "next" || text == "prev") {
    // "next" and "prev" move the selection by one and then carry on as the name of the new current
    // item; any other text is taken as an item's name.
    SelectIndex(items_.CurrentIndex() + (text == "next" ? 1 : -1));
    text = items_.CurrentName();
  }
  // No second click reaches the row while its selection is raised.
  view_->setEnabled(false);
  SelectStripItem(text);
  QPointer<TListImg> alive(this);
  if (OnCommand) {
    RHelpAction raised = request;
    // With the action "show" and the item "c:\a.gif", the raised action is "show*c:\a.gif";
    // without an action it is just the name.
    raised.Action = Action().empty() ? text : Action() + "*" + text;
    OnCommand(raised);
  }
  // The command may have closed the strip's window for good.
  if (!alive) return;
  view_->setEnabled(true);
  // Focus goes back to the viewer so that the Left and Right keys keep reaching eventFilter.
  if (view_->isVisible()) view_->Viewer()->setFocus();
}

void TListImg::Hover(const std::string& target) {
  QTextBrowser* viewer = view_->Viewer();
  if (target.empty()) {
    viewer->viewport()->setCursor(Qt::ArrowCursor);
    viewer->setToolTip(QString());
    return;
  }
  // The page view has just put its link cursor up: the magnifier replaces it.
  viewer->viewport()->setCursor(ProgramCursor(kZoomInCursor));
  viewer->setToolTip(ToQ(items_.Hint(target)));
}

bool TListImg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->Viewer() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys do not step, and no key is consumed here: the event still goes on to the base
    // filter and the viewer.
    if (key == Qt::Key_Right) Step(1);
    else if (key == Qt::Key_Left) Step(-1);
    if (view_->isVisible()) view_->Viewer()->setFocus();
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

RElementClass MakeListImgClass() {
  using S = TListImg;
  RElementClass c;
  c.Type = "list_img";
  c.Make = [](QWidget* parent, const std::string&, TElementHost& host) {
    auto* strip = new TListImg(parent);
    // The host is captured by reference, so it must outlive every strip made here.
    strip->OnCommand = [&host](const RHelpAction& r) { host.DispatchFromEvent(r); };
    return strip;
  };
  c.Keys = {
      ActionKey(),
      Key<S>("load", [](S& s, const TKeyValue& v) { s.LoadStrip(v.Text()); }),
      Key<S>("color", [](S& s, const TKeyValue& v) { s.SetStripBackground(ToQColor(v.Colour())); }),
      Key<S>("center", [](S& s, const TKeyValue& v) { s.SetCentred(v.Bool()); }),
      Key<S>("scroll", [](S& s, const TKeyValue& v) { s.SetStripScroll(v.Bool()); }),
      Key<S>("next_button", [](S& s, const TKeyValue& v) { s.SetNextButton(v.ElementAs<TSkButton>()); }),
      Key<S>("prev_button", [](S& s, const TKeyValue& v) { s.SetPrevButton(v.ElementAs<TSkButton>()); }),
      Key<S>("next_gif", [](S& s, const TKeyValue& v) { s.SetNextArrows(v.Text()); }),
      Key<S>("prev_gif", [](S& s, const TKeyValue& v) { s.SetPrevArrows(v.Text()); }),
      AnchorKey(),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeListImgClass());

}  // namespace remont
