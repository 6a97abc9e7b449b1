/*
 * Exercises TSkTree, a Qt tree filled from a text list whose lines hold a caption, a page and a
 * picture separated by ";", with a leading tab marking a child of the line above. The fixture
 * stores the lists and pictures in a TestManual, sets the action template and records every raised
 * click through OnClick. Each test then drives the tree through LoadTree, SelectNodeSilently,
 * TreeGo, the history and next/previous calls, or real mouse and key events. It checks the nodes,
 * the selection, the history and the recorded commands. FakePlatform collects the messages shown
 * to the user, such as a missing file.
 */
#include "elements/qt/SkTree.h"

#include <gtest/gtest.h>

#include <QPushButton>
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

class SkTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Node indexes follow line order: 0 Глава 1, 1 Раздел 1.1, 2 Раздел 1.2, 3 Глава 2, 4 Масло
    // двигателя, 5 Без страницы, which has no page. Раздел 1.2 is written with a backslash, and
    // a.jpg is named twice, so separator folding and picture sharing can be checked.
    manual.Add("tree.txt", Ru("Глава 1;pages/c1.htm;pics/a.jpg\n"
                              "\tРаздел 1.1;pages/s11.htm;pics/a.jpg\n"
                              "\tРаздел 1.2;pages\\s12.htm;pics/b.bmp\n"
                              "Глава 2;pages/c2.htm\n"
                              "\tМасло двигателя;pages/oil.htm\n"
                              "Без страницы\n"));
    manual.Add("pics/a.jpg", test::PictureBytes(16, 16, "JPG"));
    manual.Add("pics/b.bmp", test::PictureBytes(16, 16, "BMP"));
    std::string many;
    // Thirty flat nodes, N0 to N29 with pages p0.htm to p29.htm, which is more than the history
    // keeps.
    for (int i = 0; i < 30; ++i) many += "N" + std::to_string(i) + ";p" + std::to_string(i) + ".htm\n";
    manual.Add("many.txt", many);
    ASSERT_TRUE(manual.Open());
    // The template that click commands are built from: the part after the last "*" gives way to
    // the node's page.
    tree.SetAction("html_load*html*insert");
    // Only raised clicks land here, so silent selections and TreeGo leave the list empty and the
    // order of calls can be compared.
    tree.OnClick = [this] { clicks.push_back(tree.ClickAction()); };
  }
  // Indexes count every node in load order, children included, unlike topLevelItem.
  QTreeWidgetItem* Node(int i) const { return tree.NodeItem(i); }

  // Declared first, so it is built before the manual and the tree and destroyed after them.
  FakePlatform platform;
  TestManual manual;
  TSkTree tree;
  std::vector<std::string> clicks;
};

TEST_F(SkTreeTest, LoadTreeBuildsNodesCaptionsAndSharedPictures) {
  tree.LoadTree("tree.txt");
  // Six lines give six nodes, and three of them are top-level.
  ASSERT_EQ(tree.Nodes().size(), 6u);
  ASSERT_EQ(tree.topLevelItemCount(), 3);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), QString::fromUtf8("Глава 1"));
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), QString::fromUtf8("Масло двигателя"));
  // a.jpg serves two nodes from one entry; b.bmp is the second.
  EXPECT_EQ(tree.PictureCount(), 2);
  EXPECT_FALSE(Node(0)->icon(0).isNull());
  EXPECT_FALSE(Node(2)->icon(0).isNull());
  // Глава 2 names no picture, so its icon stays empty.
  EXPECT_TRUE(Node(3)->icon(0).isNull());
  EXPECT_EQ(tree.PictureIndex(" PICS/A.JPG "), 0);  // cached under the trimmed lower-case name
  // Without the open block, branches start collapsed.
  EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SkTreeTest, MissingFilesGiveTheArchiveMessage) {
  tree.LoadTree("gone.txt");
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  EXPECT_EQ(tree.PictureIndex("pics/gone.jpg"), -1);
  // The list and the picture each give the same not-found message, in the order they were asked
  // for.
  EXPECT_EQ(platform.messages, (std::vector<std::string>{msg::FileNotFound("gone.txt"), msg::FileNotFound("pics/gone.jpg")}));
  EXPECT_EQ(tree.FindNodeByPage("pages/c1.htm"), nullptr);
}

TEST_F(SkTreeTest, OpenBlockExpandsEveryNodeAndLoadingAgainKeepsPicturesAndHistory) {
  tree.SetOpenBlock(true);
  tree.LoadTree("tree.txt");
  EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());
  // With the open block, the root branch marks are hidden.
  EXPECT_FALSE(tree.rootIsDecorated());
  tree.SelectNodeSilently(Node(1));
  tree.LoadTree("tree.txt");
  EXPECT_EQ(tree.Nodes().size(), 6u);
  EXPECT_EQ(tree.PictureCount(), 2);
  // A reload rebuilds the nodes but keeps the single logged selection and the two cached pictures,
  // while it clears the selection.
  EXPECT_EQ(tree.History().Count(), 1);
  EXPECT_EQ(tree.SelectedNode(), nullptr);
  tree.SetOpenBlock(false);
  EXPECT_TRUE(tree.rootIsDecorated());
}

TEST_F(SkTreeTest, NodeCommandForms) {
  struct Case {
    const char* action;
    const char* click;
    const char* plain;
  };
  tree.LoadTree("tree.txt");
  tree.SelectNodeSilently(Node(1));
  // The click form always ends in the page. The plain form replaces only a last part of "insert"
  // and keeps a trailing "*" or a missing part as written. An empty action gives empty strings.
  for (const Case& c : std::vector<Case>{
           {"html_load*html_see*insert", "html_load*html_see*pages/s11.htm", "html_load*html_see*pages/s11.htm"},
           {"html_load*html_see", "html_load*html_see*pages/s11.htm", "html_load*html_see"},
           {"html_load*html_see*", "html_load*html_see*pages/s11.htm", "html_load*html_see*"},
           {"", "", ""},
       }) {
    SCOPED_TRACE(c.action);
    tree.SetAction(c.action);
    EXPECT_EQ(tree.ClickAction(), c.click);
    EXPECT_EQ(tree.CurrentCommand(), c.plain);
  }
  tree.SelectNodeSilently(Node(5));  // no page: nothing to raise
  EXPECT_EQ(tree.CurrentPage(), "");
  EXPECT_EQ(tree.ClickAction(), "");
  EXPECT_EQ(tree.CurrentCommand(), "");
}

TEST_F(SkTreeTest, LookupsFoldLatinLettersAndSeparators) {
  tree.LoadTree("tree.txt");
  // Page lookup ignores letter case and matches a page written with "\" when it is asked for with
  // "/".
  EXPECT_EQ(tree.FindNodeByPage("PAGES/S11.HTM"), Node(1));
  EXPECT_EQ(tree.FindNodeByPage("pages/s12.htm"), Node(2));  // written with "\" in the file
  EXPECT_EQ(tree.FindNodeByPage("pages/none.htm"), nullptr);
  EXPECT_EQ(tree.FindNodeByCommand("HTML_LOAD*html*pages/c2.htm"), Node(3));
  // A command with an empty page matches no node.
  EXPECT_EQ(tree.FindNodeByCommand("html_load*html*"), nullptr);
  std::vector<std::string> found;
  // Matches ignore case and are appended to found as "caption=page", with the page as written in
  // the file.
  tree.SearchCaptions(Ru("МАСЛО"), found);
  tree.SearchCaptions(Ru("раздел"), found);
  EXPECT_EQ(found, (std::vector<std::string>{Ru("Масло двигателя=pages/oil.htm"), Ru("Раздел 1.1=pages/s11.htm"),
                                              Ru("Раздел 1.2=pages\\s12.htm")}));
}

TEST_F(SkTreeTest, TreeGoSelectsWithoutRaisingAndUnknownPageClears) {
  tree.LoadTree("tree.txt");
  tree.TreeGo("pages/c2.htm");
  EXPECT_EQ(tree.SelectedNode(), Node(3));
  // An unknown page clears the selection instead of keeping the old one.
  tree.TreeGo("pages/none.htm");
  EXPECT_EQ(tree.SelectedNode(), nullptr);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(SkTreeTest, HistoryKeepsTheLastTwentySelectionsAndBackReachesEach) {
  tree.LoadTree("many.txt");
  // After 25 selections only the last 20 stay. Index 0 is the newest (p24), and index 19 is p24
  // minus 19, which is p5.
  for (int i = 0; i < 25; ++i) tree.SelectNodeSilently(Node(i));
  ASSERT_EQ(tree.History().Count(), 20);
  EXPECT_EQ(tree.HistoryCommand(0), "html_load*html*p24.htm");
  EXPECT_EQ(tree.HistoryCommand(19), "html_load*html*p5.htm");
  // An index past the end gives an empty command.
  EXPECT_EQ(tree.HistoryCommand(20), "");
  EXPECT_EQ(tree.History().Captions().front(), "N24");
  for (int k = 1; k <= 5; ++k) {
    // Each step back moves one entry toward the oldest and raises that node's click.
    tree.TreeBack();
    EXPECT_EQ(tree.HistoryIndex(), k);
    EXPECT_EQ(tree.CurrentPage(), "p" + std::to_string(24 - k) + ".htm");
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"html_load*html*p23.htm", "html_load*html*p22.htm",
                                               "html_load*html*p21.htm", "html_load*html*p20.htm",
                                               "html_load*html*p19.htm"}));
  EXPECT_EQ(tree.History().Count(), 20);  // going back logs nothing
  tree.GoHistory(19);
  EXPECT_EQ(tree.CurrentPage(), "p5.htm");
  // An index out of range leaves the position at 19.
  tree.GoHistory(20);
  EXPECT_EQ(tree.HistoryIndex(), 19);
  // Forward from 19 goes to 18, one entry newer, which is p6.
  tree.TreeForward();
  EXPECT_EQ(tree.CurrentPage(), "p6.htm");
  // A new selection makes index 0 the newest again and drops nothing but the oldest.
  tree.SelectNodeSilently(Node(29));
  EXPECT_EQ(tree.HistoryIndex(), 0);
  EXPECT_EQ(tree.HistoryCommand(0), "html_load*html*p29.htm");
  // p5, the oldest, was dropped, so index 19 is now p6.
  EXPECT_EQ(tree.HistoryCommand(19), "html_load*html*p6.htm");
}

TEST_F(SkTreeTest, NextAndPreviousSkipCollapsedNodesAndSetTheButtons) {
  tree.LoadTree("tree.txt");
  QPushButton next, prev;
  tree.SetNextButton(&next);
  tree.SetPrevButton(&prev);
  tree.GoNext();  // no selection: nothing
  EXPECT_TRUE(clicks.empty());
  tree.SelectNodeSilently(Node(0));
  EXPECT_TRUE(next.isEnabled());
  EXPECT_FALSE(prev.isEnabled());
  tree.GoNext();
  EXPECT_EQ(tree.SelectedNode(), Node(3));  // Глава 1 is collapsed
  tree.GoNext();
  EXPECT_EQ(tree.SelectedNode(), Node(5));
  EXPECT_FALSE(next.isEnabled());
  EXPECT_TRUE(prev.isEnabled());
  tree.GoNext();  // last visible node: nothing
  EXPECT_EQ(tree.SelectedNode(), Node(5));
  // Opening Глава 2 makes Масло двигателя visible, so the next GoPrev stops there.
  Node(3)->setExpanded(true);
  tree.GoPrev();
  EXPECT_EQ(tree.SelectedNode(), Node(4));
  tree.GoPrev();
  tree.GoPrev();
  EXPECT_EQ(tree.SelectedNode(), Node(0));
  EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());  // moving expands nothing
  // The empty entry is the node without a page. The last-node GoNext raised nothing, and the third
  // GoPrev skipped the collapsed children of Глава 1.
  EXPECT_EQ(clicks, (std::vector<std::string>{"html_load*html*pages/c2.htm", "", "html_load*html*pages/oil.htm",
                                               "html_load*html*pages/c2.htm", "html_load*html*pages/c1.htm"}));
  // A node in a closed branch, chosen from outside (a link followed on the
  // page), is shown with its branch open, and the buttons see its neighbours.
  tree.SelectNodeSilently(Node(2));
  EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(prev.isEnabled());
  EXPECT_TRUE(next.isEnabled());
}

TEST_F(SkTreeTest, ClickAndKeyReleaseRaiseTheClickDoubleClickTogglesOnlyTheSelected) {
  tree.LoadTree("tree.txt");
  tree.resize(300, 300);
  tree.show();
  // visualItemRect is only meaningful once the tree is shown and sized.
  const QPoint at = tree.visualItemRect(Node(3)).center();
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(tree.SelectedNode(), Node(3));
  EXPECT_EQ(clicks, std::vector<std::string>{"html_load*html*pages/c2.htm"});
  // Key_Up passes over the hidden children to Глава 1, and the key raises that node's click.
  QTest::keyClick(&tree, Qt::Key_Up);
  EXPECT_EQ(tree.SelectedNode(), Node(0));
  EXPECT_EQ(clicks.back(), "html_load*html*pages/c1.htm");
  ASSERT_FALSE(Node(0)->isExpanded());
  // A double-click toggles the expansion of the node under the pointer and of no other.
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(Node(0)).center());
  EXPECT_TRUE(Node(0)->isExpanded());
  EXPECT_FALSE(Node(1)->isExpanded());
  EXPECT_FALSE(Node(3)->isExpanded());
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(Node(0)).center());
  EXPECT_FALSE(Node(0)->isExpanded());
}

TEST_F(SkTreeTest, ShowOrHidePutsTheTreeBackWhereItWas) {
  QWidget parent;
  parent.resize(400, 400);
  tree.setParent(&parent);
  tree.move(30, 40);
  parent.show();
  tree.ShowOrHide();
  EXPECT_TRUE(tree.isHidden());
  // A move while hidden is undone when the tree is shown again.
  tree.move(0, 0);
  tree.ShowOrHide();
  EXPECT_FALSE(tree.isHidden());
  EXPECT_EQ(tree.pos(), QPoint(30, 40));
  // Detaching stops the local parent's destructor from deleting the tree, which the fixture also
  // destroys.
  tree.setParent(nullptr);
}

TEST_F(SkTreeTest, SelectedColourIsTheHighlightEvenWithoutFocus) {
  tree.SetSelectedColor(ParseColor("#00ff80"));
  EXPECT_EQ(tree.SelectedColor(), QColor(0, 255, 128));
  // The inactive highlight is set too, so the selection keeps this colour when the tree loses
  // focus.
  EXPECT_EQ(tree.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 255, 128));
  EXPECT_TRUE(tree.HotFont().underline());
}

}  // namespace
}  // namespace remont
