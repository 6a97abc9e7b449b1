// The image strip as the user meets it: thumbnails and arrows clicked with the
// mouse, the Left and Right keys, the next and previous buttons, the hint and
// the magnifier over a thumbnail, the row kept in place across a selection,
// and a strip built from a description whose selection loads a picture
// element through the engine.
#include "pages/qt/ListImg.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <memory>
#include <optional>

#include "common/Cp1251.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/qt/Cursors.h"
#include "common/qt/QtText.h"
#include "description/qt/SkStract.h"
#include "elements/qt/FrmForm.h"
#include "elements/qt/SkButton.h"
#include "pages/qt/SkHtml.h"
#include "pages/qt/SkImage.h"
#include "support/FakePlatform.h"
#include "support/qt/TestManual.h"

namespace remont {
namespace {

using test::FakePlatform;
using test::PictureBytes;
using test::TestManual;
using Texts = std::vector<std::string>;

// A point of the strip's view over the link to target; none when no link goes there.
std::optional<QPoint> LinkPoint(const TListImg& strip, const std::string& target) {
  const QTextBrowser* viewer = strip.View()->Viewer();
  const QSize size = viewer->viewport()->size();
  for (int y = 1; y < size.height(); y += 3)
    for (int x = 1; x < size.width(); x += 3)
      if (FromQ(viewer->anchorAt({x, y})) == target) return QPoint(x, y);
  return std::nullopt;
}

class ListImgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 1; i <= 4; ++i) {
      manual.Add("Thumbs/T" + std::to_string(i) + ".png", PictureBytes(40, 40, "PNG", colours[i - 1]));
      manual.Add("photos/p" + std::to_string(i) + ".jpg", PictureBytes(80 + i, 60, "JPG"));
    }
    for (const char* arrow : {"arrows/prev.gif", "arrows/first.gif", "arrows/next.gif", "arrows/last.gif"})
      manual.Add(arrow, PictureBytes(12, 30, "PNG", Qt::gray));  // an arrow's size, whatever its name says
    manual.Add("lists/strip.txt", Ru("Thumbs/T1.png=Photos/P1.jpg;Шаг 1: снимите колесо\r\n"
                                     "thumbs/t2.png=photos\\p2.jpg;Шаг 2\r\n"
                                     "thumbs/t3.png=photos/p3.jpg;Шаг 3\r\n"
                                     "thumbs/t4.png=photos/p4.jpg;Шаг 4\r\n"));
    ASSERT_TRUE(manual.Open());
  }
  // The name an item of the list has after loading.
  static std::string Item(int i) { return LowerCase(GetProgramDir() + "photos/p" + std::to_string(i) + ".jpg"); }

  FakePlatform platform;
  TestManual manual;
};

// A strip on its own, its arrows and buttons set, reporting into raised.
class StandaloneStrip : public ListImgTest {
 protected:
  void SetUp() override {
    ListImgTest::SetUp();
    strip = new TListImg(&window);
    strip->setGeometry(0, 0, 560, 80);
    next = new TSkButton(&window);
    prev = new TSkButton(&window);
    next->setGeometry(0, 90, 80, 30);
    prev->setGeometry(100, 90, 80, 30);
    strip->SetAction("shown");
    strip->OnCommand = [this](const RHelpAction& r) { raised.push_back(r.Action); };
    strip->SetPrevArrows("arrows/prev.gif*arrows/first.gif");
    strip->SetNextArrows("arrows/next.gif*arrows/last.gif");
    strip->SetNextButton(next);
    strip->SetPrevButton(prev);
    strip->LoadStrip("lists/strip.txt");
    window.resize(600, 140);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void Click(const std::string& target) {
    const auto at = LinkPoint(*strip, target);
    ASSERT_TRUE(at) << target;
    QTest::mouseClick(strip->View()->Viewer()->viewport(), Qt::LeftButton, {}, *at);
  }

  QWidget window;
  TListImg* strip = nullptr;
  TSkButton* next = nullptr;
  TSkButton* prev = nullptr;
  Texts raised;
};

TEST_F(StandaloneStrip, AClickedThumbnailBecomesCurrentAndIsRaised) {
  ASSERT_EQ(strip->Items().Count(), 4);
  // At first every thumbnail is a link, and so is the next arrow; the index
  // starts at 0, so the first-previous arrow shows in place of the previous one.
  for (const std::string& target : {Item(1), Item(2), Item(3), Item(4), std::string("$next")})
    EXPECT_TRUE(LinkPoint(*strip, target)) << target;
  EXPECT_FALSE(LinkPoint(*strip, "$prev"));
  Click(Item(3));
  EXPECT_EQ(raised, Texts{"shown*" + Item(3)});
  EXPECT_EQ(strip->Items().CurrentName(), Item(3));
  EXPECT_EQ(strip->Items().CurrentIndex(), 2);
  // The current thumbnail is no link any more; the others still are.
  EXPECT_FALSE(LinkPoint(*strip, Item(3)));
  EXPECT_TRUE(LinkPoint(*strip, Item(1)));
  EXPECT_TRUE(prev->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  // The page view has the focus back.
  EXPECT_TRUE(strip->View()->isEnabled());
}

TEST_F(StandaloneStrip, KeysArrowsAndButtonsStopAtTheEnds) {
  enum Input { RightKey, LeftKey, NextArrow, PrevArrow, NextButton, PrevButton };
  struct Step {
    Input input;
    int index;     // the current index afterwards
    Texts raised;  // what the step raised
    bool prev_enabled, next_enabled;
  };
  const std::string none = "shown*";
  const std::vector<Step> steps = {
      // No item is current at first: moving back finds none and hands on the empty name.
      {LeftKey, 0, {none}, true, true},
      {RightKey, 1, {none + Item(2)}, true, true},
      {NextButton, 2, {none + Item(3)}, true, true},
      {NextArrow, 3, {none + Item(4)}, true, false},
      // At the last item the keys keep the selection and raise it again; the button is off.
      {RightKey, 3, {none + Item(4)}, true, false},
      {NextButton, 3, {}, true, false},
      {PrevArrow, 2, {none + Item(3)}, true, true},
      {LeftKey, 1, {none + Item(2)}, true, true},
      {PrevButton, 0, {none + Item(1)}, false, true},
      {LeftKey, 0, {none + Item(1)}, false, true},
      {PrevButton, 0, {}, false, true},
  };
  QTextBrowser* viewer = strip->View()->Viewer();
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i);
    raised.clear();
    switch (s.input) {
      case RightKey: QTest::keyClick(viewer, Qt::Key_Right); break;
      case LeftKey: QTest::keyClick(viewer, Qt::Key_Left); break;
      case NextArrow: Click("$next"); break;
      case PrevArrow: Click("$prev"); break;
      case NextButton: QTest::mouseClick(next, Qt::LeftButton); break;
      case PrevButton: QTest::mouseClick(prev, Qt::LeftButton); break;
    }
    EXPECT_EQ(raised, s.raised);
    EXPECT_EQ(strip->Items().CurrentIndex(), s.index);
    if (i == 0) continue;  // the buttons follow a selection only
    EXPECT_FALSE(LinkPoint(*strip, Item(s.index + 1)));
    EXPECT_EQ(prev->isEnabled(), s.prev_enabled);
    EXPECT_EQ(next->isEnabled(), s.next_enabled);
  }
  // At the first item the arrow before the row is the end picture, no link.
  EXPECT_FALSE(LinkPoint(*strip, "$prev"));
  EXPECT_TRUE(LinkPoint(*strip, "$next"));
}

TEST_F(StandaloneStrip, NamesAreComparedExactlyAndAnUnknownLinkIsStillRaised) {
  strip->SelectIndex(1);
  for (const std::string& name : {UpperCase(Item(3)), std::string("photos/p3.jpg"), Item(3) + " "}) {
    raised.clear();
    RHelpAction r;
    r.Action = name;
    strip->StripCommand(r);
    EXPECT_EQ(raised, Texts{"shown*" + name});
    EXPECT_EQ(strip->Items().CurrentName(), Item(2));
  }
  // Without an action the name alone is raised.
  strip->SetAction("");
  raised.clear();
  Click(Item(4));
  EXPECT_EQ(raised, Texts{Item(4)});
}

TEST_F(StandaloneStrip, TheHoverShowsTheHintAndTheMagnifier) {
  QTextBrowser* viewer = strip->View()->Viewer();
  QWidget* viewport = viewer->viewport();
  const QCursor magnifier = ProgramCursor(kZoomInCursor);
  struct Place {
    std::string target;  // "" a point off every link
    std::string hint;
    bool magnifier;
  };
  for (const Place& p : std::vector<Place>{{Item(1), Ru("Шаг 1: снимите колесо"), true},
                                           {"", "", false},
                                           {Item(2), Ru("Шаг 2"), true},
                                           {"$next", "", true},
                                           {Item(4), Ru("Шаг 4"), true},
                                           {"", "", false}}) {
    SCOPED_TRACE(p.target);
    const auto at = p.target.empty() ? std::optional<QPoint>(QPoint(viewport->width() - 2, viewport->height() - 2))
                                     : LinkPoint(*strip, p.target);
    ASSERT_TRUE(at);
    QTest::mouseMove(viewport, *at);
    EXPECT_EQ(FromQ(viewer->toolTip()), p.hint);
    if (p.magnifier) {
      EXPECT_EQ(viewport->cursor().shape(), Qt::BitmapCursor);
      EXPECT_EQ(viewport->cursor().pixmap().cacheKey(), magnifier.pixmap().cacheKey());
    } else {
      EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    }
  }
}

TEST_F(ListImgTest, TheRowKeepsItsPlaceAcrossASelection) {
  std::string list;
  for (int i = 0; i < 40; ++i) list += "thumbs/t1.png=photos/x" + std::to_string(i) + ".jpg;\n";
  manual.AddLoose("lists/long.txt", list);
  QWidget window;
  auto* strip = new TListImg(&window);
  strip->setGeometry(0, 0, 300, 80);
  window.resize(300, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  strip->LoadStrip("lists/long.txt");
  QScrollBar* bar = strip->View()->Viewer()->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 600);
  for (int position : {bar->maximum() / 2, bar->maximum(), 0}) {
    SCOPED_TRACE(position);
    strip->View()->SetHorzPos(position);
    strip->SelectIndex(position == 0 ? 39 : 3);
    EXPECT_EQ(strip->View()->GetHorzPos(), position);
  }
  // The scroll key allows the view's own bar, or not.
  EXPECT_FALSE(strip->View()->HorzBar()->isHidden());
  strip->SetStripScroll(false);
  EXPECT_TRUE(strip->View()->HorzBar()->isHidden());
}

TEST_F(ListImgTest, AMissingListSaysSoAndShowsNothing) {
  TListImg strip;
  strip.LoadStrip("lists/none.txt");
  EXPECT_EQ(platform.messages, Texts{msg::FileNotFound("lists/none.txt")});
  EXPECT_EQ(strip.Items().Count(), 0);
  EXPECT_TRUE(strip.View()->Viewer()->document()->isEmpty());
}

TEST_F(ListImgTest, BuiltFromADescriptionItsSelectionLoadsThePicture) {
  manual.AddLoose("desc.txt", Ru(R"(
[but_prev]
type=Button
master=panel_Bottom
caption=Назад
action=test*назад
left=10
top=80
width=90
height=28

[but_next]
type=BUTTON
master=panel_bottom
caption=Далее
action=test*далее
left=110
top=80
width=90
height=28

; The strip after the buttons it names, which must be made first.
[Strip]
Type=LIST_IMG
Master=panel_Bottom
Align=Top
Height= 70
ACTION=img_load*Photo
Prev_Button=But_Prev
Next_Button=but_next
next_gif=arrows/next.gif*arrows/last.gif
Color=#2B3A55
Center=1
Scroll= 0
Load=lists/strip.txt

[frmStrip]
Type=Form
Width=600
Height=400

[panel_Photo]
type=parent_panel
align=Client

[Photo]
type=Image
master=panel_Photo
load=photos/p1.jpg

[panel_Bottom]
Type=Panel
ALIGN=bottom
height=120
)"));
  TfrmFORM window;
  TSkStract engine(&window, "desc.txt");
  engine.LoadStruct();
  engine.ShowPage();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* strip = dynamic_cast<TListImg*>(engine.FindElement("strip"));
  auto* photo = dynamic_cast<TSkImage*>(engine.FindElement("photo"));
  auto* prev = dynamic_cast<TSkButton*>(engine.FindElement("but_prev"));
  auto* next = dynamic_cast<TSkButton*>(engine.FindElement("but_next"));
  ASSERT_TRUE(strip && photo && prev && next);
  EXPECT_EQ(strip->Items().Count(), 4);
  EXPECT_EQ(strip->height(), 70);
  EXPECT_EQ(strip->width(), strip->parentWidget()->width());
  EXPECT_FALSE(strip->StripScroll());
  EXPECT_EQ(strip->View()->Viewer()->viewport()->palette().color(QPalette::Base), QColor(0x2B, 0x3A, 0x55));
  EXPECT_EQ(photo->PictureName(), "photos/p1.jpg");

  // The button moves the strip; its own action is not raised.
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(strip->Items().CurrentIndex(), 1);
  EXPECT_EQ(photo->PictureName(), Item(2));
  EXPECT_EQ(photo->NaturalSize(), QSize(82, 60));
  // A thumbnail clicked with the mouse: the picture follows, the next button is off at the last.
  const auto at = LinkPoint(*strip, Item(4));
  ASSERT_TRUE(at);
  QTest::mouseClick(strip->View()->Viewer()->viewport(), Qt::LeftButton, {}, *at);
  EXPECT_EQ(photo->PictureName(), Item(4));
  EXPECT_EQ(photo->NaturalSize(), QSize(84, 60));
  EXPECT_FALSE(next->isEnabled());
  EXPECT_TRUE(prev->isEnabled());
  QTest::mouseClick(prev, Qt::LeftButton);
  EXPECT_EQ(photo->PictureName(), Item(3));
  EXPECT_TRUE(next->isEnabled());
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace remont
