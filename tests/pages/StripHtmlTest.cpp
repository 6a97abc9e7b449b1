// The image strip's content: list lines turned into items, the selection and
// its ends, and the row's page byte for byte.
#include "pages/StripHtml.h"

#include <gtest/gtest.h>

#include "common/Cp1251.h"

namespace remont {
namespace {

// The folder passed to Load. Its capital R comes back lowered in every result, so the whole joined
// path is lowercased.
const std::string kDir = "/opt/Remont/";

TEST(StripHtmlTest, ListLinesAreJoinedToTheProgramFolderAndLowerCased) {
  struct Case {
    std::string line, name, thumbnail, hint;
  };
  // The part left of "=" is the thumbnail and the part right of it is the name. Everything after
  // the first ";" is the hint, kept as written, even with further ";" or "=". Backslashes become
  // slashes and ".." climbs out of the folder. An absolute path is not joined, and spaces are not
  // trimmed. A line without "=" has an empty name.
  const std::vector<Case> cases = {
      {"Pics/Thumb1.JPG=Photos\\Step1.JPG;" + Ru("Шаг 1: снимите колесо"), "/opt/remont/photos/step1.jpg",
       "/opt/remont/pics/thumb1.jpg", Ru("Шаг 1: снимите колесо")},
      {Ru("Мини/Шаг.jpg=Фото/ШАГ.jpg;Ё"), "/opt/remont/" + Ru("фото/шаг.jpg"), "/opt/remont/" + Ru("мини/шаг.jpg"),
       Ru("Ё")},
      {"..\\T.jpg=../P.JPG;up", "/opt/p.jpg", "/opt/t.jpg", "up"},
      {"/srv/T.jpg=/Srv/P.jpg;x", "/srv/p.jpg", "/srv/t.jpg", "x"},
      {"t.jpg=p.jpg", "/opt/remont/p.jpg", "/opt/remont/t.jpg", ""},
      {"t.jpg=p.jpg;a;b=c", "/opt/remont/p.jpg", "/opt/remont/t.jpg", "a;b=c"},
      {" t.jpg = p.jpg ; hint ", "/opt/remont/ p.jpg ", "/opt/remont/ t.jpg ", " hint "},
      {"t.jpg", "", "/opt/remont/t.jpg", ""},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  // Blank lines at index 2 and at the end give no items, so the count still equals the eight
  // cases.
  lines.insert(lines.begin() + 2, "");  // blank lines are no items
  lines.push_back("");
  TStripItems items;
  items.Load(lines, kDir);
  ASSERT_EQ(items.Count(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].line);
    EXPECT_EQ(items.Items()[i].name, cases[i].name);
    EXPECT_EQ(items.Items()[i].thumbnail, cases[i].thumbnail);
    EXPECT_EQ(items.Items()[i].hint, cases[i].hint);
  }
  // Loading again replaces the items.
  items.Load({"a.jpg=b.jpg;c"}, kDir);
  EXPECT_EQ(items.Count(), 1);
}

TEST(StripHtmlTest, NamesAreComparedExactlyAndTheLastEqualOneWins) {
  TStripItems items;
  EXPECT_EQ(items.Find(""), -1);
  items.Load({"t1=A.jpg;first", "t2=b.jpg;second", "t3=a.jpg;third"}, kDir);
  // Find reports the last equal name (index 2), while Hint gives the first one's hint.
  EXPECT_EQ(items.Find("/opt/remont/a.jpg"), 2);
  EXPECT_EQ(items.Hint("/opt/remont/a.jpg"), "first");
  EXPECT_EQ(items.Find("/opt/remont/b.jpg"), 1);
  // Another letter case, another separator or the name as written find nothing.
  for (const std::string name : {"/opt/remont/B.jpg", "/OPT/remont/b.jpg", "\\opt\\remont\\b.jpg", "b.jpg", ""}) {
    EXPECT_EQ(items.Find(name), -1) << name;
    EXPECT_EQ(items.Hint(name), "") << name;
  }
}

TEST(StripHtmlTest, TheSelectionStopsAtBothEnds) {
  TStripItems items;
  items.Load({"t1=a.jpg", "t2=b.jpg", "t3=c.jpg"}, kDir);
  // A strip starts with no item named and index 0.
  EXPECT_EQ(items.CurrentName(), "");
  EXPECT_EQ(items.CurrentIndex(), 0);
  EXPECT_FALSE(items.HasPrevious());
  EXPECT_TRUE(items.HasNext());
  struct Step {
    int index;
    bool moved;
    int current;
    bool previous, next;
  };
  // Each step is the index asked for, whether SelectIndex moved, the index after it, and whether
  // previous and next exist. Index 3 and index -1 lie outside the three items, so they return
  // false and keep the current one.
  for (const Step& s : std::vector<Step>{{2, true, 2, true, false},
                                         {3, false, 2, true, false},
                                         {1, true, 1, true, true},
                                         {0, true, 0, false, true},
                                         {-1, false, 0, false, true}}) {
    SCOPED_TRACE(s.index);
    EXPECT_EQ(items.SelectIndex(s.index), s.moved);
    EXPECT_EQ(items.CurrentIndex(), s.current);
    EXPECT_EQ(items.CurrentName(), items.Name(s.current));
    EXPECT_EQ(items.HasPrevious(), s.previous);
    EXPECT_EQ(items.HasNext(), s.next);
  }
  // Select compares exactly, so the upper-case name fails and index 0 stays current.
  EXPECT_FALSE(items.Select("/opt/remont/C.JPG"));
  EXPECT_EQ(items.CurrentName(), "/opt/remont/a.jpg");
  EXPECT_TRUE(items.Select("/opt/remont/c.jpg"));
  EXPECT_EQ(items.CurrentIndex(), 2);
}

TEST(StripHtmlTest, ThreeItemsWithTheSecondCurrent) {
  TStripItems items;
  items.Load({"t/1.jpg=p/1.jpg;one", "t/2.jpg=p/2.jpg;two", "t/3.jpg=p/3.jpg;three"}, kDir);
  ASSERT_TRUE(items.Select("/opt/remont/p/2.jpg"));
  // An item that is not current: a white frame around a link to its name. Note the two spaces
  // before bordercolor.
  const std::string white =
      "<td>\r\n<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
      "bordercolor=\"#FFFFFF\"><tr><td><a href=\"/opt/remont/p/N.jpg\"><img src=\"/opt/remont/t/N.jpg\"></a>"
      "</td></tr></table>\r\n</td>\r\n";
  // The template with each N replaced by the item's digit.
  auto cell = [&](char n) {
    std::string c = white;
    for (char& ch : c)
      if (ch == 'N') ch = n;
    return c;
  };
  // The current item has a red frame, a single space before bordercolor and no link. Index 1 is
  // neither end, so both active arrows are links.
  const std::string expected =
      "<html>\r\n<head></head>\r\n<body Link=FFFFFF leftMargin=0 topMargin=1 rigthMargin=0>\r\n<center>\r\n"
      "<table border=\"0\"><tr>\r\n"
      "<td><a href=\"$prev\"><img src=\"arrows/prev.gif\" Active></a></td>\r\n" +
      cell('1') +
      "<td>\r\n<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
      "bordercolor=\"#FF0000\"><tr><td><img src=\"/opt/remont/t/2.jpg\"></td></tr></table>\r\n</td>\r\n" +
      cell('3') +
      "<td><a href=\"$next\"><img src=\"arrows/next.gif\" Active></a></td>\r\n"
      "</tr></table>\r\n</center>\r\n</body>\r\n</html>\r\n";
  const RStripArrows arrows{"arrows/prev.gif", "arrows/first.gif", "arrows/next.gif", "arrows/last.gif"};
  EXPECT_EQ(items.Html(arrows, true), expected);
  // Without centring the two center lines go, and nothing else changes.
  std::string plain = expected;
  for (const std::string line : {"<center>\r\n", "</center>\r\n"}) plain.erase(plain.find(line), line.size());
  EXPECT_EQ(items.Html(arrows, false), plain);
}

TEST(StripHtmlTest, ArrowCellsAtTheEnds) {
  TStripItems items;
  items.Load({"t1=a.jpg", "t2=b.jpg"}, kDir);
  const std::string prev_link = "<td><a href=\"$prev\"><img src=\"p.gif\" Active></a></td>\r\n";
  const std::string first = "<td><img src=\"p0.gif\"></td>\r\n";
  const std::string next_link = "<td><a href=\"$next\"><img src=\"n.gif\" Active></a></td>\r\n";
  const std::string last = "<td><img src=\"n0.gif\"></td>\r\n";
  struct Case {
    int index;
    RStripArrows arrows;
    std::string prev_cell, next_cell;  // empty: no cell of that kind
  };
  const std::vector<Case> cases = {
      {0, {"p.gif", "p0.gif", "n.gif", "n0.gif"}, first, next_link},
      {1, {"p.gif", "p0.gif", "n.gif", "n0.gif"}, prev_link, last},
      // Without an end picture the active arrow stays a link at the end.
      {0, {"p.gif", "", "n.gif", ""}, prev_link, next_link},
      {1, {"p.gif", "", "n.gif", ""}, prev_link, next_link},
      // Without an active arrow there is no cell, end picture or not.
      {0, {"", "p0.gif", "", "n0.gif"}, "", ""},
      {1, {"", "p0.gif", "", "n0.gif"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_TRUE(items.SelectIndex(c.index));
    const std::string html = items.Html(c.arrows, false);
    // 24 is the length of the row's opening line, so row points just past it.
    const size_t row = html.find("<table border=\"0\"><tr>\r\n") + 24;
    // Arrow cells open with "<td><a" or "<td><img", so the first "<td>\r\n" is the first item's
    // cell.
    const size_t first_item = html.find("<td>\r\n");
    const size_t end = html.find("</tr></table>\r\n</body>");
    // 9 is the length of "\r\n</td>\r\n", which puts last_item just after the last item's cell.
    const size_t last_item = html.rfind("\r\n</td>\r\n") + 9;  // the line closing the last item
    EXPECT_EQ(html.substr(row, first_item - row), c.prev_cell);
    EXPECT_EQ(html.substr(last_item, end - last_item), c.next_cell);
  }
}

TEST(StripHtmlTest, NoItemsNoPageAndANamelessItemIsAPlainPicture) {
  TStripItems items;
  // With no items there is no page at all, even with arrows given.
  EXPECT_EQ(items.Html({"p.gif", "", "n.gif", ""}, true), "");
  // A line without "=" names no item: its picture stands unframed and unlinked,
  // also while no item is current (the current name is empty too).
  items.Load({"t.jpg"}, kDir);
  // Empty arrows give no arrow cells, so the row holds only the plain picture.
  EXPECT_EQ(items.Html({}, false),
            "<html>\r\n<head></head>\r\n<body Link=FFFFFF leftMargin=0 topMargin=1 rigthMargin=0>\r\n"
            "<table border=\"0\"><tr>\r\n<td>\r\n<img src=\"/opt/remont/t.jpg\">\r\n</td>\r\n"
            "</tr></table>\r\n</body>\r\n</html>\r\n");
}

}  // namespace
}  // namespace remont
