// The README's small example manual (example/): packed with remont-tool as the
// author's guide says, checked without a problem, and opened by the viewer's
// windows: both pages and the search window built without a message, the
// contents, the list, a page and the full-text search working.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "archive/Pack.h"
#include "common/Cp1251.h"
#include "common/Helpers.h"
#include "description/qt/SkStract.h"
#include "elements/qt/SkTree.h"
#include "pages/qt/SkHtml.h"
#include "shell/qt/FrmMain.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace remont {
namespace {

using Texts = std::vector<std::string>;

// The example directory is packed into interface.dat inside a scratch program directory, with the
// .txt, .htm and .ind files recoded. The check command with --keys must then exit with 0 and print
// nothing on either stream.
TEST(ExampleManual, PacksChecksAndOpens) {
  test::TempDir program;
  test::TempDir scratch;
  const std::string archive = program.Sub("interface.dat");
  auto r = test::RunTool({"pack", "--recode", "**/*.txt", "--recode", "**/*.htm", "--recode", "**/*.ind", archive,
                          std::string(REMONT_SOURCE_DIR) + "/example"},
                         scratch);
  ASSERT_EQ(r.code, 0) << r.err;
  r = test::RunTool({"check", "--keys", archive}, scratch);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  test::FakePlatform platform;
  const std::string previous = GetProgramDir();
  // The open archive is closed before the program directory moves, so the viewer reads the new
  // archive. The previous directory is put back at the end.
  ClosePack();
  SetProgramDir(program.path());
  {
    TfrmMain main;
    TfrmSearch search(&main);
    main.SetSearchWindow(&search);
    main.FormCreate();
    search.FormCreate();
    main.show();
    EXPECT_EQ(platform.messages, Texts{});
    EXPECT_EQ(main.Notebook()->currentIndex(), 0);

    // This is the start page's list, which must hold two entries.
    auto* list = qobject_cast<QListWidget*>(main.MainEngine()->GetListBox("list_start"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);

    // Clicking but_open switches the notebook to page 1, where the contents tree and the page view
    // are checked.
    qobject_cast<QPushButton*>(main.MainEngine()->GetButton("but_open"))->click();
    EXPECT_EQ(main.Notebook()->currentIndex(), 1);
    TSkHtml* html = main.ShowEngine()->GetHtml("html_see");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->DocumentTitle(), Ru("Пример руководства"));
    TSkTree* tree = main.ShowEngine()->GetTree("tree");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Nodes().size(), 3u);
    EXPECT_EQ(tree->Nodes()[2].page, "pages/engine/oil.htm");

    main.ShowEngine()->ExecuteCommand("go_find");
    auto* edit = qobject_cast<QLineEdit*>(search.Engine()->GetEditBox("edit_find"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8("масло"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Each result is stored as a title, an equals sign and the page path.
    EXPECT_EQ(*main.Results(), Texts{Ru("Замена масла=pages/engine/oil.htm")});
    EXPECT_EQ(platform.messages, Texts{});
  }
  ResetPack();
  SetProgramDir(previous);
}

}  // namespace
}  // namespace remont
