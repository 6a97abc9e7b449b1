// TSkTreeEx: the checkable tree (description type "tree_ex"). Its items come
// from a tree file in the checkable form (elements/TreeFile.h: caption and the
// rest of the line as the page, no picture); an item with a page can carry a
// check box that the user ticks one by one (space, double click, a click on
// the box) or all at once. Only one top-level branch is open at a time, and an
// item that becomes selected shows its page at once: the selection raises the
// tree's click (OnClick), as a click on an item does; the click raises
// ClickRequest(), the action with the selected item's page (nothing without).
//
// Items get check boxes only when check boxes are on at the moment the file is
// loaded (the key check written before load); switching them off hides the
// boxes the items were given, switching them on again shows them.
#pragma once

#include <QColor>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "elements/TreeFile.h"
#include "elements/qt/Element.h"

namespace remont {

class TSkTreeEx : public QTreeWidget, public TElement {
  Q_OBJECT

 public:
  explicit TSkTreeEx(QWidget* parent = nullptr);
  ~TSkTreeEx() override;

  // Key load: the items and their records afresh from the file, read through
  // the archive; nothing is expanded.
  void LoadTree(const std::string& name);
  void ClearTree();

  // Key check: the items loaded from now on get check boxes.
  void SetCheckBoxes(bool on);
  bool CheckBoxes() const { return check_boxes_; }
  bool ShowsCheckBox(const QTreeWidgetItem* item) const;
  bool IsChecked(const QTreeWidgetItem* item) const;

  // The first item in file order whose page is page (Latin letters and the
  // two separators folded, nothing trimmed); nullptr when none.
  QTreeWidgetItem* FindItemByPage(const std::string& page) const;
  // The selected item (the focused one); nullptr when none.
  QTreeWidgetItem* SelectedItem() const;
  // Its page; empty when nothing is selected or the item has no page.
  std::string CurrentPage() const;
  // Its caption, Windows-1251; empty when nothing is selected.
  std::string CurrentCaption() const;
  // What a click raises: the action with the selected item's page put in (or
  // appended); empty when the item has no page.
  std::string ClickAction() const;
  RHelpAction ClickRequest(TElementHost& host) override;

  // Makes item the focused and selected item, its branch opened and the item
  // scrolled into view; a newly selected item raises its click. nullptr
  // leaves no item selected and raises nothing.
  void SetFocusedItem(QTreeWidgetItem* item);
  // treeex_go: the focus, then the item of the page (none when no item has it).
  void TreeGo(const std::string& page);
  // The next (previous) item shown, with automatic expanding off for the move.
  void GoNext();
  void GoPrev();
  void CheckAll() { SetAllChecks(Qt::Checked); }
  void UncheckAll() { SetAllChecks(Qt::Unchecked); }
  // The selected item's box, when it has one, gets the opposite tick.
  void ToggleCheck();

  void SetBorder(bool on);  // key bordur
  // Colour keys: colour numbers with red in the low byte.
  void SetBackgroundColor(int colour);
  void SetSelectedBackgroundColor(int colour);  // while the tree has the focus
  void SetTextColor(int colour);
  void SetSelectedTextColor(int colour);        // while the tree has the focus
  void SetTrackColor(int colour);               // the item under the mouse
  void SetScrollColor(int colour);              // both scroll bars
  // What the item painter uses; invalid: the style's own.
  QColor TextColor() const { return text_; }
  QColor SelectedTextColor() const { return text_select_; }
  QColor SelectedBackgroundColor() const { return bg_select_; }
  QColor TrackColor() const { return track_; }

  // The node list (file order) and each node's item.
  const std::vector<TreeNode>& Nodes() const { return nodes_; }
  QTreeWidgetItem* NodeItem(int i) const { return items_[static_cast<size_t>(i)]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

 private:
  int NodeIndex(const QTreeWidgetItem* item) const;
  void Step(bool next);
  void ItemSelected(QTreeWidgetItem* item);
  void ItemExpanded(QTreeWidgetItem* item);
  void SetAllChecks(Qt::CheckState state);
  void UpdateStyleSheet();

  std::vector<TreeNode> nodes_;
  std::vector<QTreeWidgetItem*> items_;
  std::vector<bool> boxed_;  // the node's item was given a check box at load
  bool check_boxes_ = false;
  bool auto_expand_ = true;
  bool selecting_ = false;   // SetFocusedItem raises the click itself
  bool collapsing_ = false;
  bool border_ = true;
  QColor background_, bg_select_, text_, text_select_, track_;
};

}  // namespace remont
