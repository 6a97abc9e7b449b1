/*
 * Qt helpers shared by basic controls: colour conversion, dynamic properties, request anchors,
 * font descriptions, visibility, centring and anchor keys. Alongside them, TChildLayout keeps a
 * container's aligned and anchored children in place. One TChildLayout per container lives as its
 * QObject child; For makes it, Find finds it, and it filters the events of the container and of
 * every child it watches. A container resize, or a move, resize, show or hide of a laid-out
 * aligned child, runs Relayout (alignment, then anchors); any other move of an anchored child
 * re-captures the place its anchors start from.
 */
#include "elements/qt/ElementSupport.h"

#include <QEvent>
#include <QPalette>

namespace remont {

// Red sits in the low byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor ToQColor(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

void SetThemeObject(QWidget* element, const std::string& name) {
  element->setProperty("themeObject", QString::fromStdString(name));
}

void SetShowHint(QWidget* element, bool on) { element->setProperty("showHint", on); }

RHelpAction ActionWithAnchor(const QWidget* element, const std::string& action) {
  RHelpAction a;
  a.Action = action;
  a.AnchorHeight = element->height();
  const QPoint origin = element->mapToGlobal(QPoint(0, 0));
  a.AnchorX = origin.x();
  a.AnchorY = origin.y();
  return a;
}

// isHidden is also true of a widget not shown yet; only an explicit hide sets
// WA_WState_ExplicitShowHide along with it, so a child waiting for its window to show counts as
// visible.
bool ElementVisible(const QWidget* element) {
  return !(element->isHidden() && element->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void InvertVisible(QWidget* element) { element->setVisible(!ElementVisible(element)); }

QSize ClientSize(const QWidget* parent) { return parent ? parent->contentsRect().size() : QSize(); }

QSize OuterSize(const QWidget* parent) {
  if (!parent) return {};
  // A top-level window's outer size includes its frame.
  return parent->isWindow() ? parent->frameGeometry().size() : parent->size();
}

void ApplyFontSpec(QFont& font, QColor& colour, const std::string& spec) {
  const TFontChange change = ParseFont(spec);
  if (change.name) font.setFamily(QString::fromStdString(*change.name));
  // A size of 0 or less keeps the old size; a given style sets all three of bold, italic and
  // underline.
  if (change.size && *change.size > 0) font.setPointSize(*change.size);
  if (change.style) {
    font.setBold(change.style->bold);
    font.setItalic(change.style->italic);
    font.setUnderline(change.style->underline);
  }
  if (change.colour) colour = ToQColor(*change.colour);
}

QFont ApplyFontSpec(QWidget* element, const std::string& spec) {
  QFont font = element->font();
  QColor colour;  // stays invalid unless the description names a colour
  ApplyFontSpec(font, colour, spec);
  element->setFont(font);
  // The colour goes to all three text roles, so labels, buttons and edit fields all show it.
  if (colour.isValid()) {
    QPalette p = element->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    element->setPalette(p);
  }
  return font;
}

void SetAnchors(QWidget* element, const TAnchors& anchors) {
  if (QWidget* parent = element->parentWidget()) TChildLayout::For(parent)->SetAnchors(element, anchors);
}

TAnchors GetAnchors(const QWidget* element) {
  const TChildLayout* layout = TChildLayout::Find(element->parentWidget());
  return layout ? layout->Anchors(element) : TAnchors{};
}

void SetAlign(QWidget* element, EAlign align) {
  QWidget* parent = element->parentWidget();
  // A parentless element or a window has no container to align in and is left alone.
  if (!parent || element->isWindow()) return;
  TChildLayout::For(parent)->SetAlign(element, align);
}

EAlign GetAlign(const QWidget* element) {
  const TChildLayout* layout = TChildLayout::Find(element->parentWidget());
  return layout ? layout->Align(element) : EAlign::None;
}

void RequestAlign(QWidget* element) {
  if (!IsLaidOut(GetAlign(element))) return;
  if (TChildLayout* layout = TChildLayout::Find(element->parentWidget())) layout->Relayout();
}

void RelayoutChildren(QWidget* container) {
  if (TChildLayout* layout = TChildLayout::Find(container)) layout->Relayout();
}

void TCentring::SetCenterHorz(bool on) {
  center_horz_ = on;
  if (on) Recenter();
}

void TCentring::SetCenterVert(bool on) {
  center_vert_ = on;
  if (on) Recenter();
}

void TCentring::Recenter() {
  QWidget* self = CentredWidget();
  const QWidget* parent = self->parentWidget();
  if (!parent || IsLaidOut(GetAlign(self))) return;  // the alignment places it
  const QSize outer = OuterSize(parent);
  QPoint pos = self->pos();
  if (center_horz_) pos.setX(CenteredPos(outer.width(), self->width()));
  if (center_vert_) pos.setY(CenteredPos(outer.height(), self->height()));
  self->move(pos);
}

void ApplyAnchorKey(QWidget* element, const std::string& spec) {
  QWidget* parent = element->parentWidget();
  TAnchorInput in;
  in.spec = spec;
  const QSize client = ClientSize(parent);
  const QSize outer = OuterSize(parent);
  in.client_width = client.width();
  in.client_height = client.height();
  in.outer_width = outer.width();
  in.outer_height = outer.height();
  in.rect = {element->x(), element->y(), element->width(), element->height()};
  auto* centring = dynamic_cast<TCentring*>(element);
  in.panel = centring != nullptr;
  const TAnchorResult r = ApplyAnchor(in);
  SetAnchors(element, {});  // the move below is not to be followed
  // Centring is switched on before the geometry is set, and the anchors are restored only after
  // it, so they are captured from the new rectangle and the current client size.
  if (centring) {
    if (r.center_horz) centring->SetCenterHorz(true);
    if (r.center_vert) centring->SetCenterVert(true);
  }
  element->setGeometry(r.rect.left, r.rect.top, r.rect.width, r.rect.height);
  SetAnchors(element, r.anchors);
}

// Parented to the container, the layout is deleted with it; filtering the container's events lets
// its resizes start a layout.
TChildLayout::TChildLayout(QWidget* container) : QObject(container), container_(container) {
  setObjectName("childLayout");
  container->installEventFilter(this);
}

TChildLayout* TChildLayout::For(QWidget* container) {
  if (TChildLayout* layout = Find(container)) return layout;
  return new TChildLayout(container);
}

TChildLayout* TChildLayout::Find(const QWidget* container) {
  if (!container) return nullptr;
  // Direct children only, so a nested container's layout is never taken for this one's.
  return container->findChild<TChildLayout*>(QString(), Qt::FindDirectChildrenOnly);
}

void TChildLayout::Watch(QWidget* child) {
  // A child in either map is already watched; the destroyed hook removes it from both so no dead
  // pointer stays a key.
  if (anchored_.count(child) || aligned_.count(child)) return;
  child->installEventFilter(this);
  connect(child, &QObject::destroyed, this, [this, child] {
    anchored_.erase(child);
    aligned_.erase(child);
  });
}

void TChildLayout::Capture(QWidget* child, Anchored& e) {
  // This rectangle and client size are the base that FollowAnchors scales from; Follow's own moves
  // never replace them, because laying_out_ keeps those moves out of eventFilter.
  e.rect = {child->x(), child->y(), child->width(), child->height()};
  e.parent_size = ClientSize(container_);
}

void TChildLayout::SetAnchors(QWidget* child, const TAnchors& anchors) {
  // Clearing drops the entry but keeps the child watched.
  if (anchors.Empty()) {
    anchored_.erase(child);
    return;
  }
  Watch(child);
  Anchored& e = anchored_[child];
  e.anchors = anchors;
  Capture(child, e);
}

TAnchors TChildLayout::Anchors(const QWidget* child) const {
  auto it = anchored_.find(const_cast<QWidget*>(child));
  return it == anchored_.end() ? TAnchors{} : it->second.anchors;
}

void TChildLayout::SetAlign(QWidget* child, EAlign align) {
  // Clearing an alignment does not lay the container out again: the child stays where it is.
  if (align == EAlign::None) {
    aligned_.erase(child);
    return;
  }
  Watch(child);
  aligned_[child] = align;
  Relayout();
}

EAlign TChildLayout::Align(const QWidget* child) const {
  auto it = aligned_.find(const_cast<QWidget*>(child));
  return it == aligned_.end() ? EAlign::None : it->second;
}

std::vector<QWidget*> TChildLayout::AlignedChildren() const {
  std::vector<QWidget*> out;
  for (QObject* o : container_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && aligned_.count(w)) out.push_back(w);
  }
  return out;
}

std::vector<RAlignChild> TChildLayout::Describe(const std::vector<QWidget*>& children) const {
  std::vector<RAlignChild> out;
  for (QWidget* w : children) {
    RAlignChild c;
    c.align = Align(w);
    c.visible = ElementVisible(w);
    c.rect = {w->x(), w->y(), w->width(), w->height()};
    c.min_width = w->minimumWidth();
    c.min_height = w->minimumHeight();
    c.max_width = w->maximumWidth();
    c.max_height = w->maximumHeight();
    out.push_back(c);
  }
  return out;
}

void TChildLayout::Place(QWidget* child, const TRect& r) {
  // An unchanged rectangle is skipped so that no Move or Resize event is caused.
  if (child->geometry() == QRect(r.left, r.top, r.width, r.height)) return;
  child->setGeometry(r.left, r.top, r.width, r.height);
  // A container that is not shown gets its resize event only when it is: its
  // own children are laid out now.
  if (!child->isVisible()) RelayoutChildren(child);
}

void TChildLayout::Realign() {
  const std::vector<QWidget*> children = AlignedChildren();
  if (children.empty()) return;
  const QRect client = container_->contentsRect();
  const std::vector<TRect> rects =
      AlignChildren({client.x(), client.y(), client.width(), client.height()}, Describe(children));
  // rects[i] belongs to children[i]; hidden children, and those whose alignment IsLaidOut rejects,
  // keep their place, though Describe still passes them to AlignChildren.
  for (size_t i = 0; i < children.size(); ++i)
    if (IsLaidOut(Align(children[i])) && ElementVisible(children[i])) Place(children[i], rects[i]);
}

void TChildLayout::Follow() {
  const QSize now = ClientSize(container_);
  for (auto& [child, e] : anchored_) {
    if (IsLaidOut(Align(child))) continue;  // the alignment has the last word
    const TRect r = FollowAnchors(e.anchors, e.rect, e.parent_size.width(), e.parent_size.height(),
                                  now.width(), now.height());
    Place(child, r);
  }
}

void TChildLayout::Relayout() {
  // Place's geometry changes can send events back into eventFilter; the flag makes those events,
  // and any nested Relayout, return at once.
  if (laying_out_) return;
  laying_out_ = true;
  Realign();
  Follow();
  laying_out_ = false;
}

bool TChildLayout::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == container_) {
    if (type == QEvent::Resize) Relayout();
    return false;
  }
  // Only the container and watched children carry this filter; a child moved to another parent is
  // ignored.
  auto* child = static_cast<QWidget*>(watched);
  if (laying_out_ || child->parentWidget() != container_) return false;
  const bool geometry = type == QEvent::Move || type == QEvent::Resize;
  // A laid-out aligned child that changes place, size or visibility changes its siblings' space,
  // so the whole container is laid out again.
  if (aligned_.count(child) && IsLaidOut(aligned_[child]) &&
      (geometry || type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
    Relayout();
  } else if (geometry) {
    // Moved by someone else (a key, a splitter, ShowOrHide): the new place is
    // the one to keep.
    auto it = anchored_.find(child);
    if (it != anchored_.end()) Capture(child, it->second);
  }
  // The filter only observes; every event still reaches its widget.
  return false;
}

}  // namespace remont
