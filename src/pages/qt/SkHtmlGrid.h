// TskHtmlGrid: the generated HTML table element (description type
// "html_grid"). A page element whose page is the table of its model
// (TGridHtml), loaded from a table file of the archive and shaded by rows or
// by cells. While the engine applies the section's keys the page is not
// rendered; it is rendered once when the engine turns auto-render on.
#pragma once

#include <string>

#include "elements/GridHtml.h"
#include "pages/qt/SkHtml.h"

namespace remont {

class TskHtmlGrid : public TSkHtml {
  Q_OBJECT

 public:
  explicit TskHtmlGrid(QWidget* parent = nullptr);

  // Stores the switch and shows the table (when on).
  void SetAutoRender(bool on);
  bool AutoRender() const { return auto_render_; }
  // LoadTable, then ShowGridTable.
  void LoadGridFile(const std::string& bytes);
  // Renders the table and shows it, centred or as it is; nothing while
  // auto-render is off.
  void ShowGridTable();
  int TimesShown() const { return times_shown_; }

  TGridHtml& Table() { return table_; }
  bool centred = false;
  std::string border_colour;  // key color_bordur: kept, the table does not use it

 private:
  bool auto_render_ = true;
  int times_shown_ = 0;
  TGridHtml table_;
};

}  // namespace remont
