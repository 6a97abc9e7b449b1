// The checkable tree in a window built from a description, as a publisher
// writes one: its keys, its commands, its favourite, the space key, and the
// page view that it and the page keep in step.
#include <gtest/gtest.h>

#include <QTest>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "common/qt/QtText.h"
#include "description/qt/SkStract.h"
#include "elements/qt/SkForm.h"
#include "elements/qt/SkPopMenu.h"
#include "elements/qt/SkTree.h"
#include "elements/qt/SkTreeEx.h"
#include "pages/qt/SkHtml.h"
#include "support/FakePlatform.h"
#include "support/qt/EngineBuild.h"

namespace remont {
namespace {

using Texts = std::vector<std::string>;

// Sections before their masters, types and keys in mixed case, values with
// odd spacing, everything laid out by align; the page view names the tree.
const char kWindow[] =
    "[Schemes]\nType=Tree_Ex\nMaster=PanelLeft\nAlign=Client\nCheck=  True \nLoad= wiring.txt \n"
    "Action=html_load*Page*insert\nColor_Bg=#F0F4FA\nColor_Text=$402010\nBordur=0\nMin_Width=120\nSkin=tree*x.qss\n"
    "[frmWiring]\nType=Form\nwidth=800\nheight=500\nreg_dat=Software\\Test\\Wiring\n"
    "[Fav]\ntype=Pop_Menu\ncaption=В избранное\naction=treeex_add_favorite*SCHEMES\nfavorite=1\n"
    "glob_action=html_load*Page\n"
    "[Bar]\ntype=panel\nmaster=PanelLeft\nALIGN=bottom\nheight=30\n"
    "[PanelLeft]\ntype=PANEL\nalign= left \nwidth=250\n"
    "[Page]\ntype=Html\nalign=CLIENT\nLink_Tree_Ex=schemes\nload=w/index.htm\n";

class TreeExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Write("wiring.txt", Utf8ToCp1251("Обзор;w/index.htm\n"
                                             "Пуск и зарядка\n"
                                             "\tСхема пуска;w/start.htm\n"
                                             "\tСхема зарядки;w/charge.htm\n"
                                             "Освещение\n"
                                             "\tФары;w/lights.htm\n"));
    for (const char* p : {"index", "start", "charge", "lights", "other"})
      program.Write(std::string("w/") + p + ".htm",
                    "<html><head><title>" + std::string(p) + "</title></head><body>" + p + "</body></html>");
  }
  std::unique_ptr<TSkStract> Build(const std::string& text) {
    return test::BuildDescription(form, program, "wiring.txt.struct", text);
  }
  // Boxes of the items in file order: "-" none, "0" unticked, "1" ticked.
  static std::string Boxes(const TSkTreeEx& tree) {
    std::string s;
    for (size_t i = 0; i < tree.Nodes().size(); ++i) {
      const QTreeWidgetItem* item = tree.NodeItem(static_cast<int>(i));
      s += !tree.ShowsCheckBox(item) ? '-' : tree.IsChecked(item) ? '1' : '0';
    }
    return s;
  }
  std::string Shown(const TSkHtml& html) const { return html.CurrentFile().substr(program.path().size() + 1); }

  test::FakePlatform platform;
  test::LooseProgram program;
  TSkForm form;
};

TEST_F(TreeExTest, APublishersWindowReadThroughTheTree) {
  auto e = Build(kWindow);
  TSkTreeEx* tree = e->GetTreeEx("SCHEMES");
  TSkHtml* html = e->GetHtml("page");
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->CheckableTree(), tree);
  EXPECT_EQ(tree->geometry(), QRect(0, 0, 250, 470));  // client of its panel, above the bar
  EXPECT_EQ(tree->minimumWidth(), 120);
  EXPECT_EQ(tree->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(tree->TextColor(), QColor(0x10, 0x20, 0x40));
  EXPECT_EQ(tree->property("themeObject"), QVariant());  // skin: read, changes nothing
  EXPECT_EQ(Boxes(*tree), "0-00-0");
  EXPECT_EQ(Shown(*html), "w/index.htm");
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();

  // A click on an item shows its page; space ticks its box, a second space clears it.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  tree->SetFocusedItem(tree->FindItemByPage("w/start.htm"));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->FindItemByPage("w/charge.htm")).center());
  EXPECT_EQ(Shown(*html), "w/charge.htm");
  QTest::keyClick(tree, Qt::Key_Space);
  EXPECT_EQ(Boxes(*tree), "0-01-0");
  QTest::keyClick(tree, Qt::Key_Space);
  EXPECT_EQ(Boxes(*tree), "0-00-0");
  // Moving with the keyboard shows the page of each item reached.
  QTest::keyClick(tree, Qt::Key_Up);
  EXPECT_EQ(Shown(*html), "w/start.htm");
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

TEST_F(TreeExTest, CheckBoxesOnlyWhenCheckComesBeforeLoad) {
  struct Case {
    const char* keys;
    const char* boxes;
  };
  const std::vector<Case> cases = {
      {"Check=1\nLoad=wiring.txt\n", "0-00-0"},
      {"Load=wiring.txt\nCheck=1\n", "------"},
      {"Load=wiring.txt\n", "------"},
      {"check = whatever\nload=wiring.txt\n", "0-00-0"},  // not a Boolean: on by default
      {"CHECK=false\nload=wiring.txt\n", "------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TSkForm window;
    auto e = test::BuildDescription(window, program, "c.txt", std::string("[f]\ntype=form\n[t]\ntype=tree_ex\n") + c.keys);
    ASSERT_NE(e->GetTreeEx("t"), nullptr);
    EXPECT_EQ(Boxes(*e->GetTreeEx("t")), c.boxes);
  }
}

TEST_F(TreeExTest, CommandsMoveTickShowAndHideTheTree) {
  auto e = Build(kWindow);
  TSkTreeEx* tree = e->GetTreeEx("schemes");
  TSkHtml* html = e->GetHtml("page");
  ASSERT_TRUE(test::ShowActive(&form));
  e->ExecuteCommand("treeex_go*schemes*w/start.htm");
  EXPECT_TRUE(tree->hasFocus());
  struct Case {
    const char* command;
    const char* page;   // shown afterwards
    const char* item;   // page of the item selected afterwards
    const char* boxes;
  };
  const std::vector<Case> cases = {
      {"treeex_go*schemes*W/Charge.htm", "w/charge.htm", "w/charge.htm", "0-00-0"},
      {"treeex_next*schemes", "w/charge.htm", "", "0-00-0"},  // "Освещение": no page to show
      {"treeex_next*schemes", "w/charge.htm", "", "0-00-0"},  // the last item shown
      {"treeex_prev*schemes//treeex_check_all*schemes", "w/charge.htm", "w/charge.htm", "1-11-1"},
      {"treeex_un_check_all*Schemes", "w/charge.htm", "w/charge.htm", "0-00-0"},
      {"treeex_go*schemes*w/nowhere.htm", "w/charge.htm", "", "0-00-0"},  // no item: none selected
      {"treeex_go*schemes*w/index.htm//treeex_prev*schemes", "w/index.htm", "w/index.htm", "0-00-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    e->ExecuteCommand(c.command);
    EXPECT_EQ(Shown(*html), c.page);
    EXPECT_EQ(tree->CurrentPage(), c.item);
    EXPECT_EQ(Boxes(*tree), c.boxes);
  }
  e->ExecuteCommand("treeex_show_or_hide*schemes");
  EXPECT_TRUE(tree->isHidden());
  e->ExecuteCommand("treeex_show_or_hide*schemes");
  EXPECT_FALSE(tree->isHidden());
  EXPECT_EQ(tree->geometry(), QRect(0, 0, 250, 470));
  e->ExecuteCommand("treeex_next*nothing");
  EXPECT_EQ(platform.messages, Texts{"wiring.txt.struct\r\n" + msg::GetComponentNotFound("nothing")});
}

TEST_F(TreeExTest, TheFavouriteIsTheCaptionAndThePageItself) {
  auto e = Build(kWindow);
  e->ExecuteCommand("treeex_add_favorite*schemes");  // nothing selected: nothing added
  e->ExecuteCommand("treeex_go*schemes*w/index.htm//treeex_next*schemes//treeex_add_favorite*schemes");  // no page
  EXPECT_EQ(e->Favorites(), nullptr);
  e->ExecuteCommand("treeex_go*schemes*w/start.htm//treeex_add_favorite*schemes");
  ASSERT_NE(e->Favorites(), nullptr);
  EXPECT_EQ(e->Favorites()->Entries(), Texts{Ru("Схема пуска") + "=w/start.htm"});
  std::string stored;
  EXPECT_TRUE(platform.ReadSetting("Software\\Test\\Wiring", "favorite_0", stored));
  EXPECT_EQ(stored, Ru("Схема пуска") + "=w/start.htm");
  // The favourites menu's global action makes the command that shows the page.
  auto* menu = dynamic_cast<TSkPopMenu*>(e->GetPopMenu("fav"));
  ASSERT_EQ(menu->PopItemCount(), 2);
  EXPECT_EQ(menu->GetPopItem(1)->Action(), "html_load*Page*w/start.htm");
}

TEST_F(TreeExTest, ThePageViewMovesTheTreeToThePageShown) {
  auto e = Build(kWindow);
  TSkTreeEx* tree = e->GetTreeEx("schemes");
  TSkHtml* html = e->GetHtml("page");
  struct Case {
    const char* command;  // dispatched, or a link clicked when it begins with "link:"
    const char* page;     // shown afterwards
    const char* item;     // page of the item selected afterwards
  };
  const std::vector<Case> cases = {
      {"html_load*Page*w/charge.htm", "w/charge.htm", "w/charge.htm"},
      {"link:start.htm", "w/start.htm", "w/start.htm"},  // a link as written in the page
      {"html_back*Page", "w/charge.htm", "w/charge.htm"},
      {"html_forward*Page", "w/start.htm", "w/start.htm"},
      {"html_load*Page*W/LIGHTS.HTM", "W/LIGHTS.HTM", "w/lights.htm"},
      {"html_load*Page*w/other.htm", "w/other.htm", ""},  // no item holds it: none selected
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string command = c.command;
    if (command.rfind("link:", 0) == 0) html->HotSpotClick(command.substr(5));
    else e->ExecuteCommand(command);
    EXPECT_EQ(Shown(*html), c.page);
    EXPECT_EQ(tree->CurrentPage(), c.item);
  }
  // The item's own command loaded each page again: no page came twice into the history.
  EXPECT_EQ(html->HistoryCount(), 5);  // index, charge, start, lights, other
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

TEST_F(TreeExTest, WithBothTreesLinkedOnlyTheCheckableTreeMoves) {
  program.Write("contents.txt", "Index;w/index.htm\nCharge;w/charge.htm\n");
  auto e = Build(std::string(kWindow) +
                 // In a panel of their own, so that they are made after the page view they name.
                 "[Trees]\ntype=panel\nalign=bottom\nheight=80\n"
                 "[Contents]\ntype=tree\nmaster=Trees\nload=contents.txt\nlink_html=Page\n"
                 "[More]\ntype=tree_ex\nmaster=Trees\nload=wiring.txt\nlink_html=Page\n");
  TSkHtml* html = e->GetHtml("page");
  ASSERT_EQ(html->ContentsTree(), e->GetTree("contents"));
  ASSERT_EQ(html->CheckableTree(), e->GetTreeEx("more"));  // the tree's own key links it too
  e->ExecuteCommand("html_load*Page*w/charge.htm");
  EXPECT_EQ(e->GetTreeEx("more")->CurrentPage(), "w/charge.htm");
  EXPECT_EQ(e->GetTreeEx("schemes")->CurrentPage(), "");
  EXPECT_EQ(e->GetTree("contents")->CurrentPage(), "");
}

}  // namespace
}  // namespace remont
