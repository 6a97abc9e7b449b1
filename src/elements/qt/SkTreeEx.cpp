#include "elements/qt/SkTreeEx.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include "archive/Pack.h"
#include "common/Helpers.h"
#include "common/qt/QtText.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"
#include "elements/qt/HtmlLinks.h"
#include "elements/qt/SkForm.h"

namespace remont {
namespace {

constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int kHiddenTickRole = Qt::UserRole + 2;  // the tick of a box while check boxes are off

// The tree's own colours over the style's: text, the selection while the tree
// has the focus, and the item under the mouse.
class TreeExDelegate : public QStyledItemDelegate {
 public:
  explicit TreeExDelegate(TSkTreeEx* tree) : QStyledItemDelegate(tree), tree_(tree) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    QPalette& p = option->palette;
    if (tree_->TextColor().isValid()) p.setColor(QPalette::Text, tree_->TextColor());
    if (tree_->SelectedBackgroundColor().isValid())
      p.setColor(QPalette::Active, QPalette::Highlight, tree_->SelectedBackgroundColor());
    if (tree_->SelectedTextColor().isValid())
      p.setColor(QPalette::Active, QPalette::HighlightedText, tree_->SelectedTextColor());
    if ((option->state & QStyle::State_MouseOver) && tree_->TrackColor().isValid()) {
      p.setColor(QPalette::Text, tree_->TrackColor());
      p.setColor(QPalette::HighlightedText, tree_->TrackColor());
    }
  }

 private:
  TSkTreeEx* tree_;
};

}  // namespace

TSkTreeEx::TSkTreeEx(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(false);
  // No lines and no expand buttons: a branch opens when its item is selected.
  setRootIsDecorated(false);
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  setUniformRowHeights(true);
  setItemDelegate(new TreeExDelegate(this));
  SetBorder(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection&) {
            if (selecting_ || selected.indexes().isEmpty()) return;
            ItemSelected(itemFromIndex(selected.indexes().first()));
          });
  connect(this, &QTreeWidget::itemExpanded, this, &TSkTreeEx::ItemExpanded);
  connect(this, &QTreeWidget::itemClicked, this, [this] { RaiseClick(); });
}

TSkTreeEx::~TSkTreeEx() {
  // Clearing the items below must not reach the handlers of a half-destroyed tree.
  disconnect(selectionModel(), nullptr, this, nullptr);
  disconnect(this, nullptr, this, nullptr);
  blockSignals(true);
}

void TSkTreeEx::ClearTree() {
  const bool was = blockSignals(true);
  selecting_ = true;
  clear();
  selecting_ = false;
  blockSignals(was);
  nodes_.clear();
  items_.clear();
  boxed_.clear();
}

void TSkTreeEx::LoadTree(const std::string& name) {
  ClearTree();
  TPack pack(name);
  nodes_ = ParseTreeFile(pack.Bytes(), TreeFileForm::Checkable);
  items_.assign(nodes_.size(), nullptr);
  boxed_.assign(nodes_.size(), false);
  QList<QTreeWidgetItem*> top;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const TreeNode& n = nodes_[i];
    auto* item = n.parent < 0 ? new QTreeWidgetItem() : new QTreeWidgetItem(items_[static_cast<size_t>(n.parent)]);
    item->setText(0, ToQ(n.caption));
    item->setData(0, kNodeRole, static_cast<int>(i));
    // Only items with a page can be ticked.
    if (n.page.empty()) item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    else if (check_boxes_) {
      item->setCheckState(0, Qt::Unchecked);
      boxed_[i] = true;
    }
    items_[i] = item;
    if (n.parent < 0) top.append(item);
  }
  const bool was = blockSignals(true);
  addTopLevelItems(top);
  blockSignals(was);
}

void TSkTreeEx::SetCheckBoxes(bool on) {
  check_boxes_ = on;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!boxed_[i]) continue;
    QTreeWidgetItem* item = items_[i];
    if (on && !ShowsCheckBox(item)) {
      const QVariant tick = item->data(0, kHiddenTickRole);
      item->setCheckState(0, tick.isValid() ? static_cast<Qt::CheckState>(tick.toInt()) : Qt::Unchecked);
    } else if (!on && ShowsCheckBox(item)) {
      item->setData(0, kHiddenTickRole, static_cast<int>(item->checkState(0)));
      item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

bool TSkTreeEx::ShowsCheckBox(const QTreeWidgetItem* item) const {
  return item && item->data(0, Qt::CheckStateRole).isValid();
}

bool TSkTreeEx::IsChecked(const QTreeWidgetItem* item) const {
  return ShowsCheckBox(item) && item->checkState(0) == Qt::Checked;
}

int TSkTreeEx::NodeIndex(const QTreeWidgetItem* item) const {
  if (!item) return -1;
  bool ok = false;
  const int i = item->data(0, kNodeRole).toInt(&ok);
  return ok && i >= 0 && i < static_cast<int>(nodes_.size()) ? i : -1;
}

QTreeWidgetItem* TSkTreeEx::FindItemByPage(const std::string& page) const {
  // Only items with a page have a record to be found by.
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (!nodes_[i].page.empty() && SamePageName(nodes_[i].page, page)) return items_[i];
  return nullptr;
}

QTreeWidgetItem* TSkTreeEx::SelectedItem() const {
  // The selection, not the current index: while a selection changes, Qt
  // reports the new selection before it moves the current index.
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

std::string TSkTreeEx::CurrentPage() const {
  const int i = NodeIndex(SelectedItem());
  return i < 0 ? std::string() : nodes_[static_cast<size_t>(i)].page;
}

std::string TSkTreeEx::CurrentCaption() const {
  const QTreeWidgetItem* item = SelectedItem();
  return item ? FromQ(item->text(0)) : std::string();
}

std::string TSkTreeEx::ClickAction() const {
  const std::string page = CurrentPage();
  return page.empty() ? std::string() : ClickCommand(Action(), page);
}

RHelpAction TSkTreeEx::ClickRequest(TElementHost&) {
  RHelpAction request;
  request.Action = ClickAction();
  return request;
}

void TSkTreeEx::ItemSelected(QTreeWidgetItem* item) {
  if (!item) return;
  if (auto_expand_ && item->childCount() > 0) item->setExpanded(true);
  RaiseClick();
}

void TSkTreeEx::ItemExpanded(QTreeWidgetItem* item) {
  // One top-level branch open at a time: everything else closes, the
  // branches inside the one that opens included.
  if (collapsing_ || item->parent()) return;
  collapsing_ = true;
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (*it != item && (*it)->isExpanded()) (*it)->setExpanded(false);
  collapsing_ = false;
}

void TSkTreeEx::SetFocusedItem(QTreeWidgetItem* item) {
  QTreeWidgetItem* before = SelectedItem();
  if (!item) {
    selecting_ = true;
    clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selecting_ = false;
    return;
  }
  // The branch opens from the top down, so that opening the top-level item
  // (which closes every other branch) does not close the levels below it.
  std::vector<QTreeWidgetItem*> ancestors;
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ancestors.push_back(p);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) (*it)->setExpanded(true);
  scrollToItem(item);
  // The click is raised here rather than from Qt's selection signal, so that
  // an error of its command does not travel through Qt.
  selecting_ = true;
  setCurrentItem(item);
  selecting_ = false;
  if (item != before) ItemSelected(item);
}

void TSkTreeEx::TreeGo(const std::string& page) {
  setFocus();
  SetFocusedItem(FindItemByPage(page));
}

void TSkTreeEx::GoNext() { Step(true); }
void TSkTreeEx::GoPrev() { Step(false); }

void TSkTreeEx::Step(bool next) {
  // Moving through the items opens no branch; the selected item's own branch
  // opens again when the user selects it.
  struct AutoExpandOff {
    bool& flag;
    explicit AutoExpandOff(bool& f) : flag(f) { flag = false; }
    ~AutoExpandOff() { flag = true; }
  } off(auto_expand_);
  if (QTreeWidgetItem* s = SelectedItem())
    if (QTreeWidgetItem* n = next ? itemBelow(s) : itemAbove(s)) SetFocusedItem(n);
}

void TSkTreeEx::SetAllChecks(Qt::CheckState state) {
  for (QTreeWidgetItem* item : items_)
    if (ShowsCheckBox(item)) item->setCheckState(0, state);
}

void TSkTreeEx::ToggleCheck() {
  QTreeWidgetItem* item = SelectedItem();
  if (!ShowsCheckBox(item)) return;
  item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TSkTreeEx::SetBorder(bool on) {
  border_ = on;
  setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
  UpdateStyleSheet();
}

void TSkTreeEx::SetBackgroundColor(int colour) {
  background_ = ToQColor(colour);
  UpdateStyleSheet();
}

void TSkTreeEx::SetSelectedBackgroundColor(int colour) {
  bg_select_ = ToQColor(colour);
  viewport()->update();
}

void TSkTreeEx::SetTextColor(int colour) {
  text_ = ToQColor(colour);
  viewport()->update();
}

void TSkTreeEx::SetSelectedTextColor(int colour) {
  text_select_ = ToQColor(colour);
  viewport()->update();
}

void TSkTreeEx::SetTrackColor(int colour) {
  track_ = ToQColor(colour);
  viewport()->update();
}

void TSkTreeEx::SetScrollColor(int colour) {
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    QPalette p = bar->palette();
    p.setColor(QPalette::Button, ToQColor(colour));
    p.setColor(QPalette::Window, ToQColor(colour));
    bar->setPalette(p);
  }
}

void TSkTreeEx::UpdateStyleSheet() {
  // A sheet of the tree's own, so that its background and border win over
  // the window's skin, which may style every tree.
  QString rules;
  if (background_.isValid()) rules += "background-color: " + background_.name() + ";";
  if (!border_) rules += "border: none;";
  setStyleSheet(rules.isEmpty() ? QString() : "remont--TSkTreeEx {" + rules + "}");
}

void TSkTreeEx::keyPressEvent(QKeyEvent* event) {
  // The engine hears the key first; space ticks the box there, so Qt's own
  // tick on space must not undo it.
  RaiseKeyDown(QtKeyToVirtualKey(event->key()), event->modifiers());
  if (event->key() == Qt::Key_Space) {
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void TSkTreeEx::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  ToggleCheck();
}

void TSkTreeEx::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

namespace {

RElementClass MakeTreeExClass() {
  using T = TSkTreeEx;
  RElementClass c;
  c.Type = "tree_ex";
  c.Make = [](QWidget* parent, const std::string&, TElementHost&) { return new TSkTreeEx(parent); };
  c.Keys = {
      ActionKey(),
      Key<T>("load", [](T& t, const TKeyValue& v) { t.LoadTree(v.Text()); }),
      Key<T>("check", [](T& t, const TKeyValue& v) { t.SetCheckBoxes(v.Bool()); }),
      Key<T>("bordur", [](T& t, const TKeyValue& v) { t.SetBorder(v.Bool()); }),
      Key<T>("color_bg", [](T& t, const TKeyValue& v) { t.SetBackgroundColor(v.Colour()); }),
      Key<T>("color_bg_select", [](T& t, const TKeyValue& v) { t.SetSelectedBackgroundColor(v.Colour()); }),
      Key<T>("color_text", [](T& t, const TKeyValue& v) { t.SetTextColor(v.Colour()); }),
      Key<T>("color_text_select", [](T& t, const TKeyValue& v) { t.SetSelectedTextColor(v.Colour()); }),
      Key<T>("color_track", [](T& t, const TKeyValue& v) { t.SetTrackColor(v.Colour()); }),
      Key<T>("color_scroll", [](T& t, const TKeyValue& v) { t.SetScrollColor(v.Colour()); }),
      Key<T>("link_html", [](T& t, const TKeyValue& v) {
        if (auto* html = v.ElementAs<THtmlLinks>()) html->SetCheckableTree(&t);
      }),
      Key<T>("min_width", [](T& t, const TKeyValue& v) { t.setMinimumWidth(v.Number()); }),
      Key<T>("min_height", [](T& t, const TKeyValue& v) { t.setMinimumHeight(v.Number()); }),
      AnchorKey(),
      // Read and kept to itself: the checkable tree takes no theme object.
      Key<T>("skin", [](T&, const TKeyValue&) {}),
  };
  c.Commands = {
      Command<T>("treeex_go", [](T& t, const RCommandCall& call) { t.TreeGo(call.P2); }),
      Command<T>("treeex_next", [](T& t, const RCommandCall&) { t.GoNext(); }),
      Command<T>("treeex_prev", [](T& t, const RCommandCall&) { t.GoPrev(); }),
      Command<T>("treeex_check_all", [](T& t, const RCommandCall&) { t.CheckAll(); }),
      Command<T>("treeex_un_check_all", [](T& t, const RCommandCall&) { t.UncheckAll(); }),
      Command<T>("treeex_show_or_hide", [](T& t, const RCommandCall&) { t.ShowOrHide(); }),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeTreeExClass());

}  // namespace remont
