// The image strip without a window: its list file turned into items, the
// lookups and moves of its selection, and the page that shows the row of
// thumbnails. The strip element (type list_img) shows that page in a page
// view of its own and keeps the selection here.
//
// A list file holds one line per thumbnail, "A=B;C": A the thumbnail picture,
// B the item's name (the picture the thumbnail stands for, and the link target
// of the thumbnail), C the hint shown over it. A and B are joined to the
// program folder and lower-cased on loading; names are then compared exactly.
// Blank lines are skipped.
#pragma once

#include <string>
#include <vector>

namespace remont {

struct RStripItem {
  std::string name;       // B: the link target that identifies the item
  std::string thumbnail;  // A: the picture shown in the row
  std::string hint;       // C
};

// The arrow pictures before and after the row (keys prev_gif, next_gif): the
// active arrow is a link; the end picture, when set, stands instead of it at
// the first (previous) or the last (next) item.
struct RStripArrows {
  std::string prev, first_prev;
  std::string next, last_next;
};

class TStripItems {
 public:
  // The lines of a list file take the place of the items; the selection stays.
  void Load(const std::vector<std::string>& lines, const std::string& program_dir);
  const std::vector<RStripItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LastIndex() const { return Count() - 1; }

  // The index of the item of that name, the last of equal names; -1 for none.
  int Find(const std::string& name) const;
  // The item's hint, of the first item of that name; empty for none.
  std::string Hint(const std::string& name) const;
  // The name of item i; empty outside the list.
  std::string Name(int index) const;

  // Makes the named item the current one; false, and nothing changed, when
  // no item has that name.
  bool Select(const std::string& name);
  // The index moves to i and its item becomes current; false, and nothing
  // changed, outside the list.
  bool SelectIndex(int index);
  const std::string& CurrentName() const { return current_name_; }
  int CurrentIndex() const { return current_index_; }
  // Whether the previous and the next buttons can move the selection.
  bool HasPrevious() const { return current_index_ != 0; }
  bool HasNext() const { return current_index_ < LastIndex(); }

  // The page of the row: empty when there are no items. Each line ends in CR LF.
  std::string Html(const RStripArrows& arrows, bool centred) const;

 private:
  std::vector<RStripItem> items_;
  std::string current_name_;
  int current_index_ = 0;
};

}  // namespace remont
