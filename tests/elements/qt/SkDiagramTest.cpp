// The bar diagram built from descriptions: strips from a data file beside the
// program, the shared scale and the max key before and after load, the strip
// height, the strips painted, and a file that cannot be read.
#include "elements/qt/SkDiagram.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "description/qt/SkStract.h"
#include "elements/qt/FrmForm.h"
#include "support/FakePlatform.h"
#include "support/qt/TestManual.h"

namespace remont {
namespace {

using test::FakePlatform;
using test::TestManual;
using Texts = std::vector<std::string>;

class SkDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sep(1, DiagramDecimalSeparator());
    manual.AddLoose("data/ab.txt", "a=10\r\nb=5\r\n");
    manual.AddLoose("data/seven.txt", Ru("Ц1=12" + sep + "8\nЦ2=12" + sep + "5\nЦ3=13\nЦ4=нет\nЦ1=1\nЦ5=0\nЦ6=11\n"));
    manual.AddLoose("data/zero.txt", "x=0\ny=n/a\n");
    manual.Add("data/packed.txt", "p=1\n");
    ASSERT_TRUE(manual.Open());
  }

  TskDiagram* Build(const std::string& keys) {
    manual.AddLoose("desc.txt", Ru("[frm]\ntype=form\nwidth=600\nheight=400\n[chart]\n" + keys));
    engine.reset();
    engine = std::make_unique<TSkStract>(&window, "desc.txt");
    engine->LoadStruct();
    engine->ShowPage();
    return dynamic_cast<TskDiagram*>(engine->FindElement("chart"));
  }

  FakePlatform platform;
  TestManual manual;
  TfrmFORM window;
  std::unique_ptr<TSkStract> engine;
};

TEST_F(SkDiagramTest, OneStripPerLineOnTheScaleOfTheLargestValue) {
  TskDiagram* d = Build("Type=Diagram\nLoad=data/ab.txt\nhint=Компрессия\n");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Bars().size(), 2u);
  EXPECT_EQ(d->width(), 300);
  EXPECT_EQ(d->height(), 40);
  EXPECT_EQ(d->Maximum(), 10);
  EXPECT_EQ(d->toolTip(), QString::fromUtf8("Компрессия"));
  const TPoloska& a = *d->Bars()[0];
  const TPoloska& b = *d->Bars()[1];
  EXPECT_EQ(a.caption, "a");
  EXPECT_EQ(a.geometry(), QRect(0, 0, 300, 20));
  EXPECT_EQ(b.geometry(), QRect(0, 20, 300, 20));
  EXPECT_DOUBLE_EQ(a.Layout().scale, 29.6);
  EXPECT_EQ(a.Layout().bar.right, 296);
  EXPECT_EQ(b.Layout().bar.right, 148);
}

TEST_F(SkDiagramTest, MaxRaisesTheScaleOnlyAfterLoadAndStripHeightInEitherPlace) {
  struct Case {
    const char* keys;
    double maximum;
    int a_right;
    int height;
  };
  const Case cases[] = {
      {"type=diagram\nmax=20\nload=data/ab.txt\n", 10, 296, 40},  // load starts again from 0
      {"type=diagram\nload=data/ab.txt\nmax=20\n", 20, 148, 40},
      {"type=diagram\nload=data/ab.txt\nmax=4\n", 10, 296, 40},   // never lowered
      {"type=diagram\nheight_line=24\nload=data/seven.txt\n", 13, 291, 168},
      {"type=diagram\nload=data/seven.txt\nheight_line=24\n", 13, 291, 168},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TskDiagram* d = Build(c.keys);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Maximum(), c.maximum);
    EXPECT_EQ(d->height(), c.height);
    EXPECT_EQ(d->Bars()[0]->maximum, c.maximum);
    // Laid out for the new scale at once.
    EXPECT_EQ(d->Bars()[0]->Layout().bar.right, c.a_right);
    for (TPoloska* bar : d->Bars()) EXPECT_EQ(bar->height(), c.height / static_cast<int>(d->Bars().size()));
  }
  // Of two lines of one caption both show the first; a word counts as 0.
  TskDiagram* d = Build("type=diagram\nload=data/seven.txt\n");
  ASSERT_EQ(d->Bars().size(), 7u);
  EXPECT_DOUBLE_EQ(d->Bars()[0]->Value(), 12.8);
  EXPECT_DOUBLE_EQ(d->Bars()[4]->Value(), 12.8);
  EXPECT_EQ(d->Bars()[3]->Value(), 0);
}

TEST_F(SkDiagramTest, PaintsBarsAndSeparatorsAndKeepsAStripForZero) {
  TskDiagram* d = Build(
      "type=diagram\nleft=0\ntop=0\ncolor_polosa=#0000FF\ncolor_separat=#00FF00\nseparate=3\nmargin=4\n"
      "height_line=30\nfont_caption=DejaVu Sans*9*#FFFF00*b\nload=data/ab.txt\n");
  ASSERT_NE(d, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(d->caption_font.font.bold());
  EXPECT_EQ(d->caption_font.colour, QColor(Qt::yellow));
  const QImage b = d->Bars()[1]->grab().toImage();
  // Bar b: from the margin to (300 − 8) ÷ 10 × 5 = 146, above the separator.
  EXPECT_EQ(d->Bars()[1]->Layout().bar, (RBarRect{4, 4, 146, 23}));
  EXPECT_EQ(b.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(b.pixelColor(145, 22), QColor(Qt::blue));
  EXPECT_EQ(b.pixelColor(146, 22), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(b.pixelColor(2, 2), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(b.pixelColor(0, 27), QColor(Qt::green));
  EXPECT_EQ(b.pixelColor(299, 29), QColor(Qt::green));

  // Nothing but zeros and words: no scale, yet a strip for each.
  d = Build("type=diagram\nload=data/zero.txt\n");
  EXPECT_EQ(d->Maximum(), 0);
  ASSERT_EQ(d->Bars().size(), 2u);
  EXPECT_EQ(d->Bars()[1]->Layout().scale, 0);
  EXPECT_EQ(d->Bars()[1]->Layout().bar.right, 0);
}

TEST_F(SkDiagramTest, AFileThatCannotBeReadIsReportedAndTheStripsStay) {
  TskDiagram* d = Build("type=diagram\nload=data/ab.txt\n");
  ASSERT_NE(d, nullptr);
  d->LoadDiagramFile("data/gone.txt");
  EXPECT_EQ(platform.messages, Texts{msg::CannotOpenFile("data/gone.txt")});
  EXPECT_EQ(d->Bars().size(), 2u);
  EXPECT_EQ(d->Maximum(), 10);

  // Not looked for in the archive; the window is built on.
  platform.messages.clear();
  d = Build("type=diagram\nload=data/packed.txt\n[after]\ntype=label\n");
  EXPECT_EQ(platform.messages, Texts{msg::CannotOpenFile("data/packed.txt")});
  EXPECT_TRUE(d->Bars().empty());
  EXPECT_NE(engine->FindElement("after"), nullptr);
}

}  // namespace
}  // namespace remont
