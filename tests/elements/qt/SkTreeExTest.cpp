#include "elements/qt/SkTreeEx.h"

#include <gtest/gtest.h>

#include <QTest>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "common/qt/QtText.h"
#include "support/FakePlatform.h"
#include "support/qt/TestManual.h"

namespace remont {
namespace {

using test::FakePlatform;
using test::TestManual;
using Texts = std::vector<std::string>;

// Two branches of pages under caption-only chapters, a page item that holds
// a branch of its own, and a line indented too deep that gives a caption-only
// item its page.
const char kWiring[] =
    "Обзор;w/index.htm\n"
    "Пуск и зарядка\n"
    "\tСхема пуска;w/start.htm\n"
    "\tСхема зарядки;w/charge.htm\n"
    "\t\tГенератор;w/gen.htm\n"
    "Освещение\n"
    "\tФары\n"
    "\t\t\tСлишком глубоко;w/lights.htm\n"
    "\tПовороты;w/turn.htm;rev2\n";

class SkTreeExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manual.Add("wiring.txt", Ru(kWiring));
    manual.Add("flat.txt", "A;a.htm\nB;b.htm\n");
    ASSERT_TRUE(manual.Open());
    tree.SetAction("html_load*html*insert");
    tree.OnClick = [this] { clicks.push_back(tree.ClickAction()); };
    tree.resize(300, 400);
  }
  // Items in file order as "caption|page|box" (box: "-" none, "0" unticked, "1" ticked).
  Texts Dump() const {
    Texts out;
    for (size_t i = 0; i < tree.Nodes().size(); ++i) {
      const QTreeWidgetItem* item = tree.NodeItem(static_cast<int>(i));
      const std::string box = !tree.ShowsCheckBox(item) ? "-" : tree.IsChecked(item) ? "1" : "0";
      out.push_back(Cp1251ToUtf8(FromQ(item->text(0))) + "|" + tree.Nodes()[i].page + "|" + box);
    }
    return out;
  }
  QTreeWidgetItem* Item(const char* page) const { return tree.FindItemByPage(page); }
  std::string Shown() const {
    std::string s;
    for (QTreeWidgetItem* i = tree.topLevelItem(0); i; i = tree.itemBelow(i)) s += Cp1251ToUtf8(FromQ(i->text(0))) + ";";
    return s;
  }

  FakePlatform platform;
  TestManual manual;
  TSkTreeEx tree;
  Texts clicks;
};

TEST_F(SkTreeExTest, ItemsWithAPageGetRecordsAndBoxesCaptionsOnlyNeither) {
  tree.SetCheckBoxes(true);
  tree.LoadTree("wiring.txt");
  EXPECT_EQ(Dump(), (Texts{"Обзор|w/index.htm|0", "Пуск и зарядка||-", "Схема пуска|w/start.htm|0",
                           "Схема зарядки|w/charge.htm|0", "Генератор|w/gen.htm|0", "Освещение||-",
                           // the line indented too deep made no item and gave "Фары" its page
                           "Фары|w/lights.htm|0", "Повороты|w/turn.htm;rev2|0"}));
  ASSERT_EQ(tree.topLevelItemCount(), 3);
  EXPECT_EQ(tree.topLevelItem(2)->childCount(), 2);
  EXPECT_EQ(tree.topLevelItem(1)->child(1)->childCount(), 1);
  // Nothing is expanded at load, nothing selected, nothing raised.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tree.topLevelItem(i)->isExpanded());
  EXPECT_EQ(tree.SelectedItem(), nullptr);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(platform.messages.empty());

  // Loading again starts afresh; a missing file leaves the tree empty with the reader's message.
  tree.LoadTree("flat.txt");
  EXPECT_EQ(Dump(), (Texts{"A|a.htm|0", "B|b.htm|0"}));
  tree.LoadTree("gone.txt");
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  EXPECT_EQ(tree.FindItemByPage("a.htm"), nullptr);
  EXPECT_EQ(platform.messages, Texts{msg::FileNotFound("gone.txt")});
}

TEST_F(SkTreeExTest, BoxesOnlyForItemsLoadedWhileCheckBoxesAreOn) {
  tree.LoadTree("flat.txt");
  tree.SetCheckBoxes(true);  // after the load: the items stay without boxes
  EXPECT_EQ(Dump(), (Texts{"A|a.htm|-", "B|b.htm|-"}));
  tree.LoadTree("flat.txt");
  tree.CheckAll();
  EXPECT_EQ(Dump(), (Texts{"A|a.htm|1", "B|b.htm|1"}));
  // Switched off, the boxes hide and keep their ticks for when they come back.
  tree.SetCheckBoxes(false);
  EXPECT_EQ(Dump(), (Texts{"A|a.htm|-", "B|b.htm|-"}));
  tree.CheckAll();
  tree.SetCheckBoxes(true);
  EXPECT_EQ(Dump(), (Texts{"A|a.htm|1", "B|b.htm|1"}));
}

TEST_F(SkTreeExTest, CheckAllUncheckAllAndToggleTouchOnlyItemsWithBoxes) {
  tree.SetCheckBoxes(true);
  tree.LoadTree("wiring.txt");
  tree.CheckAll();
  EXPECT_EQ(Dump(), (Texts{"Обзор|w/index.htm|1", "Пуск и зарядка||-", "Схема пуска|w/start.htm|1",
                           "Схема зарядки|w/charge.htm|1", "Генератор|w/gen.htm|1", "Освещение||-",
                           "Фары|w/lights.htm|1", "Повороты|w/turn.htm;rev2|1"}));
  tree.UncheckAll();
  tree.ToggleCheck();  // nothing selected: nothing happens
  tree.SetFocusedItem(tree.topLevelItem(1));  // a caption without a box
  tree.ToggleCheck();
  tree.SetFocusedItem(Item("w/gen.htm"));
  tree.ToggleCheck();
  EXPECT_EQ(Dump(), (Texts{"Обзор|w/index.htm|0", "Пуск и зарядка||-", "Схема пуска|w/start.htm|0",
                           "Схема зарядки|w/charge.htm|0", "Генератор|w/gen.htm|1", "Освещение||-",
                           "Фары|w/lights.htm|0", "Повороты|w/turn.htm;rev2|0"}));
  tree.ToggleCheck();
  EXPECT_FALSE(tree.IsChecked(Item("w/gen.htm")));
}

TEST_F(SkTreeExTest, FindItemByPageFoldsLatinLettersAndSeparatorsOnly) {
  manual.AddLoose("names.txt", Ru("Первая;Стр/Один.htm\nВторая; b.htm \nТретья;dir\\c.htm\nЧетвёртая;Стр/Один.htm\n"));
  tree.LoadTree("names.txt");
  struct Case {
    std::string page;
    int node;  // -1: none
  };
  const std::vector<Case> cases = {
      {Ru("Стр/Один.htm"), 0},  // the first of two items with the page
      {Ru("Стр/Один.HTM"), 0},  // Latin letters folded
      {Ru("стр/один.htm"), -1}, // Cyrillic letters are not
      {" b.htm ", 1},           // pages are not trimmed...
      {"b.htm", -1},            // ...either side
      {"DIR/C.htm", 2},         // "\" and "/" alike
      {"", -1},                 // an item without page has no record to be found by
  };
  manual.AddLoose("caps.txt", "Caption only\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(tree.FindItemByPage(c.page), c.node < 0 ? nullptr : tree.NodeItem(c.node));
  }
  tree.LoadTree("caps.txt");
  EXPECT_EQ(tree.FindItemByPage(""), nullptr);
}

TEST_F(SkTreeExTest, ANewlySelectedItemRaisesItsPageOnceACaptionOnlyNothing) {
  tree.LoadTree("wiring.txt");
  tree.SetFocusedItem(Item("w/turn.htm;rev2"));
  tree.SetFocusedItem(Item("w/turn.htm;rev2"));  // already selected: no change, nothing raised
  tree.SetFocusedItem(tree.topLevelItem(1));     // no page: the selection raises nothing
  EXPECT_EQ(tree.CurrentPage(), "");
  EXPECT_EQ(tree.CurrentCaption(), Ru("Пуск и зарядка"));
  tree.SetAction("html_load*html");  // no "insert": the page is appended
  tree.SetFocusedItem(Item("w/index.htm"));
  EXPECT_EQ(clicks, (Texts{"html_load*html*w/turn.htm;rev2", "", "html_load*html*w/index.htm"}));
  tree.SetFocusedItem(nullptr);
  EXPECT_EQ(tree.SelectedItem(), nullptr);
  EXPECT_EQ(tree.CurrentPage(), "");
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(SkTreeExTest, SelectingAnItemOpensItsBranchAndItsBranchOnly) {
  tree.LoadTree("wiring.txt");
  QTreeWidgetItem* start = tree.topLevelItem(1);
  QTreeWidgetItem* light = tree.topLevelItem(2);
  // The focused item's branch opens from the top, the levels below it kept.
  tree.SetFocusedItem(Item("w/gen.htm"));
  EXPECT_EQ(Shown(), "Обзор;Пуск и зарядка;Схема пуска;Схема зарядки;Генератор;Освещение;");
  // Expanding a second top-level branch collapses the first, inner branches included.
  light->setExpanded(true);
  EXPECT_FALSE(start->isExpanded());
  EXPECT_FALSE(start->child(1)->isExpanded());
  EXPECT_EQ(Shown(), "Обзор;Пуск и зарядка;Освещение;Фары;Повороты;");
  // An inner branch opens beside its own top-level branch.
  tree.SetFocusedItem(light->child(0));
  EXPECT_TRUE(light->isExpanded());
  // A click on the other chapter selects it and opens it, closing this one.
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(start).center());
  EXPECT_EQ(tree.SelectedItem(), start);
  EXPECT_TRUE(start->isExpanded());
  EXPECT_FALSE(light->isExpanded());
  EXPECT_FALSE(start->child(1)->isExpanded());
}

TEST_F(SkTreeExTest, NextAndPrevWalkTheItemsShownOpenNothingAndStopAtTheEnds) {
  tree.LoadTree("wiring.txt");
  tree.GoNext();  // nothing selected: nothing happens
  EXPECT_EQ(tree.SelectedItem(), nullptr);
  struct Step {
    const char* focus;    // an item to select first, by page ("" none)
    bool next;
    const char* caption;  // selected afterwards
  };
  const std::vector<Step> steps = {
      {"w/index.htm", true, "Пуск и зарядка"},  // a closed branch is passed over...
      {"", true, "Освещение"},                  // ...and the move opened none
      {"", true, "Освещение"},                  // the last item shown: nothing happens
      {"", false, "Пуск и зарядка"},
      {"", false, "Обзор"},
      {"", false, "Обзор"},                     // the first: nothing happens
      {"w/start.htm", true, "Схема зарядки"},   // an open branch is walked
      {"", true, "Освещение"},                  // "Схема зарядки" was not opened by the move
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption);
    if (*s.focus) tree.SetFocusedItem(Item(s.focus));
    if (s.next) tree.GoNext();
    else tree.GoPrev();
    EXPECT_EQ(Cp1251ToUtf8(tree.CurrentCaption()), s.caption);
  }
  EXPECT_FALSE(Item("w/charge.htm")->isExpanded());
  EXPECT_FALSE(tree.topLevelItem(2)->isExpanded());
  EXPECT_EQ(clicks, (Texts{"html_load*html*w/index.htm", "", "", "", "html_load*html*w/index.htm",
                           "html_load*html*w/start.htm", "html_load*html*w/charge.htm", ""}));
  // Automatic expanding is back after the moves: a selected item opens its branch.
  tree.SetFocusedItem(Item("w/charge.htm"));
  EXPECT_TRUE(Item("w/charge.htm")->isExpanded());
}

TEST_F(SkTreeExTest, ClickAndDoubleClickOnAnItem) {
  tree.SetCheckBoxes(true);
  tree.LoadTree("flat.txt");
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  QTreeWidgetItem* b = tree.topLevelItem(1);
  const QPoint on_text = tree.visualItemRect(b).center() + QPoint(20, 0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, on_text);
  // The selection raised the page, and so did the click.
  EXPECT_EQ(clicks, (Texts{"html_load*html*b.htm", "html_load*html*b.htm"}));
  EXPECT_FALSE(tree.IsChecked(b));
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, on_text);
  EXPECT_TRUE(tree.IsChecked(b));
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, on_text);
  EXPECT_FALSE(tree.IsChecked(b));
}

}  // namespace
}  // namespace remont
