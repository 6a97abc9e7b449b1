/*
 * Turns the lines of a list file into strip items and renders those items as an HTML row. Load
 * fills the items. Select and SelectIndex keep the current name and the current index together.
 * Html reads both of them: it frames the item whose name matches the current name, and it uses the
 * current index to choose which picture each arrow shows.
 */
#include "pages/StripHtml.h"

#include "common/Cp1251.h"
#include "common/Helpers.h"

namespace remont {

void TStripItems::Load(const std::vector<std::string>& lines, const std::string& program_dir) {
  items_.clear();
  items_.reserve(lines.size());
  for (const std::string& line : lines) {
    // A blank line (one closing the file, say) is no thumbnail.
    if (line.empty()) continue;
    std::string rest = line;
    // Following the line format A=B;C, the first cut gives the thumbnail and the second gives the
    // name, and whatever is left in rest becomes the hint.
    const std::string thumbnail = CutToken(rest, "=");
    const std::string name = CutToken(rest, ";");
    // Both paths are joined to the program folder and lower-cased here, so any name later passed
    // to Find, Hint or Select must already be in that joined, lower-cased form to match.
    items_.push_back({LowerCase(JoinPath(name, program_dir)), LowerCase(JoinPath(thumbnail, program_dir)), rest});
  }
}

int TStripItems::Find(const std::string& name) const {
  // The scan runs from the end, so with duplicate names the last one wins; Hint scans from the
  // front and takes the first.
  for (int i = LastIndex(); i >= 0; --i)
    if (items_[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

std::string TStripItems::Hint(const std::string& name) const {
  for (const RStripItem& item : items_)
    if (item.name == name) return item.hint;
  return {};
}

std::string TStripItems::Name(int index) const {
  return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].name : std::string();
}

bool TStripItems::Select(const std::string& name) {
  const int i = Find(name);
  if (i < 0) return false;
  current_name_ = name;
  current_index_ = i;
  return true;
}

bool TStripItems::SelectIndex(int index) {
  if (index < 0 || index > LastIndex()) return false;
  current_index_ = index;
  // Select sets the index again from Find. For two items both named x, SelectIndex(0) first sets
  // the index to 0, and Select then moves it to 1.
  return Select(Name(index));
}

std::string TStripItems::Html(const RStripArrows& arrows, bool centred) const {
  if (items_.empty()) return {};
  // The page's margins are fixed: no key changes them.
  constexpr int kLeftMargin = 0, kTopMargin = 1, kRightMargin = 0;
  std::vector<std::string> lines = {
      "<html>",
      "<head></head>",
      "<body Link=FFFFFF leftMargin=" + std::to_string(kLeftMargin) + " topMargin=" + std::to_string(kTopMargin) +
          " rigthMargin=" + std::to_string(kRightMargin) + ">",
  };
  if (centred) lines.push_back("<center>");
  lines.push_back("<table border=\"0\"><tr>");
  if (!arrows.prev.empty()) {
    // At the first item, when an end picture is set, the arrow becomes a plain image instead of a
    // $prev link; in every other case it links.
    if (current_index_ != 0 || arrows.first_prev.empty())
      lines.push_back("<td><a href=\"$prev\"><img src=\"" + arrows.prev + "\" Active></a></td>");
    else
      lines.push_back("<td><img src=\"" + arrows.first_prev + "\"></td>");
  }
  for (const RStripItem& item : items_) {
    // A nameless item is never the current one: its frame would stay open.
    const bool current = !item.name.empty() && item.name == current_name_;
    std::string cell;
    // There are three cases. A named item that is not current gets a white frame and a link. The
    // current item gets a red frame and no link. A nameless item gets only its image, with no
    // frame table around it.
    if (!item.name.empty() && !current)
      cell = "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
             "bordercolor=\"#FFFFFF\"><tr><td><a href=\"" + item.name + "\">";
    else if (current)
      cell = "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
             "bordercolor=\"#FF0000\"><tr><td>";
    cell += "<img src=\"" + item.thumbnail + "\">";
    if (!item.name.empty()) cell += std::string(current ? "" : "</a>") + "</td></tr></table>";
    lines.insert(lines.end(), {"<td>", cell, "</td>"});
  }
  if (!arrows.next.empty()) {
    // This mirrors the previous arrow: at the last item the end picture, when set, replaces the
    // $next link.
    if (current_index_ == LastIndex() && !arrows.last_next.empty())
      lines.push_back("<td><img src=\"" + arrows.last_next + "\"></td>");
    else
      lines.push_back("<td><a href=\"$next\"><img src=\"" + arrows.next + "\" Active></a></td>");
  }
  lines.push_back("</tr></table>");
  if (centred) lines.push_back("</center>");
  lines.insert(lines.end(), {"</body>", "</html>"});
  std::string page;
  // Every line, including the last, ends in CR LF.
  for (const std::string& line : lines) page += line + "\r\n";
  return page;
}

}  // namespace remont
