// The flash element on fake clocks: built from publishers' descriptions, its
// track bar following the frames and reporting the end of the movie at every
// tick, the bar grabbed and released, the flash_* commands, the movie's
// fscommand calls reaching the dispatcher, loading by key and by command,
// and what it draws.
#include "elements/qt/SkFlash.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <map>
#include <memory>

#include "common/Cp1251.h"
#include "common/Messages.h"
#include "description/qt/SkStract.h"
#include "elements/SwfWriter.h"
#include "elements/qt/FrmForm.h"
#include "elements/qt/SkPanel.h"
#include "elements/qt/SkTrackBar.h"
#include "pages/qt/SkHtml.h"
#include "support/FakePlatform.h"
#include "support/qt/FakeTicker.h"
#include "support/qt/LooseProgram.h"

namespace remont {
namespace {

using test::FakeClocks;
using test::FakePlatform;
using test::LooseProgram;
using test::Tick;
using Texts = std::vector<std::string>;

constexpr RSwfColor kBackground{200, 230, 200, 255};
constexpr RSwfColor kRed{220, 0, 0, 255};

RSwfShapeDraft Rectangle(RSwfRect r, RSwfFillStyle fill) {
  RSwfShapeDraft d;
  d.bounds = r;
  d.fills = {fill};
  d.outlines = {{1, 0, {{r.xmin, r.ymin}, {{false, {}, {r.xmax, r.ymin}}, {false, {}, {r.xmax, r.ymax}},
                                           {false, {}, {r.xmin, r.ymax}}, {false, {}, {r.xmin, r.ymin}}}}}};
  return d;
}

// A 400×300 pixel stage at 20 frames a second: a grey ramp along the bottom
// (black on the left to white on the right) and a red 50-pixel square at
// (50, 100) that moves 20 pixels right each frame; commands[f] raised at
// frame f.
std::string MovingSquare(int frames, const std::map<int, std::pair<std::string, std::string>>& commands = {}) {
  TSwfWriter w({0, 8000, 0, 6000}, 20);
  w.SetBackgroundColor(kBackground);
  RSwfFillStyle ramp;
  ramp.kind = ESwfFill::Linear;
  ramp.matrix = {8000 / 32768.0, 0, 0, 1000 / 32768.0, 4000, 5500};
  ramp.stops = {{0, {0, 0, 0, 255}}, {255, {255, 255, 255, 255}}};
  w.DefineShape(1, Rectangle({0, 8000, 5000, 6000}, ramp));
  RSwfFillStyle red;
  red.color = kRed;
  w.DefineShape(2, Rectangle({0, 1000, 0, 1000}, red));
  RSwfDisplayOp op;
  op.character = 1;
  op.depth = 1;
  w.PlaceObject2(op);
  for (int f = 0; f < frames; ++f) {
    RSwfDisplayOp square;
    square.depth = 2;
    square.move = f > 0;
    if (f == 0) square.character = 2;
    square.matrix = RSwfMatrix{1, 0, 0, 1, 1000 + 400 * f, 2000};
    w.PlaceObject2(square);
    if (auto it = commands.find(f); it != commands.end()) w.FsCommand(it->second.first, it->second.second);
    w.ShowFrame();
  }
  return w.Finish(true);
}

// Three frames of a shape filled with a bitmap, which is not drawn.
std::string BitmapOnly() {
  TSwfWriter w({0, 4000, 0, 4000}, 10);
  RSwfFillStyle bitmap;
  bitmap.kind = ESwfFill::Unsupported;
  w.DefineShape(1, Rectangle({0, 1000, 0, 1000}, bitmap));
  w.PlaceObject(1, 1, {});
  for (int f = 0; f < 3; ++f) w.ShowFrame();
  return w.Finish(false);
}

// The animation window as a publisher writes it: the bar and the buttons
// under the movie, a note inside the movie written before it.
const char kWindow[] = R"(; animation
[Track]
Type=Track_Bar
Master=panel_Bottom
Align=Client

[panel_Bottom]
type=Panel
ALIGN=bottom
Height=  40

[but_Pause]
Type=Button
master=PANEL_BOTTOM
Align=Left
width=90
Caption=Пауза
action=flash_pause*movie

[label_Note]
Type=Label
Master=Movie
Left=4
Top=4
Caption=Двигатель

[Movie]
TYPE=Flash
Align= CLIENT
Track_Bar=  track
Load=flash\Crank.SWF

[panel_Note]
type=panel
align=TOP
height=30

[frmAnim]
type=FORM
Width=640
Height=480
)";

class SkFlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Write("flash/crank.swf", MovingSquare(10, {{2, {"swf_done", "a*b"}}}));
    program.Write("flash/still.swf", BitmapOnly());
    program.Write("flash/photo.swf", "GIF89a\x01\x00\x01\x00");
  }
  void TearDown() override { engine.reset(); }

  // Builds the window with the owner's handler in place from the start.
  void Build(const std::string& utf8) {
    program.Write("anim.txt", Utf8ToCp1251(utf8));
    engine = std::make_unique<TSkStract>(&window, "anim.txt");
    engine->OnHelpAction = [this](const RHelpAction& r) { owner.push_back(r.Action); };
    engine->LoadStruct();
    engine->ShowPage();
    window.show();
    movie = dynamic_cast<TSkFlash*>(engine->FindElement("movie"));
    bar = dynamic_cast<TSkTrackBar*>(engine->FindElement("track"));
    ASSERT_NE(movie, nullptr);
  }

  FakePlatform platform;
  FakeClocks clocks;
  LooseProgram program;
  TfrmFORM window;
  std::unique_ptr<TSkStract> engine;
  TSkFlash* movie = nullptr;
  TSkTrackBar* bar = nullptr;
  Texts owner;
};

TEST_F(SkFlashTest, TheBarFollowsTheFramesAndTheEndIsRaisedAtEveryTickOnTheLastOne) {
  Build(kWindow);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(movie->MovieName(), program.path() + "/flash\\Crank.SWF");
  EXPECT_FALSE(movie->Menu());
  EXPECT_EQ(movie->TotalFrames(), 10);
  EXPECT_EQ(bar->Max(), 9);  // frames count from 0: the last one ends the bar
  EXPECT_EQ(movie->FrameClock().Interval(), 50);
  EXPECT_EQ(movie->PositionTimer().Interval(), 500);
  EXPECT_TRUE(movie->Playing());
  EXPECT_EQ(movie->findChild<QWidget*>("label_Note")->parentWidget(), movie);

  Tick(movie->FrameClock(), 8);
  Tick(movie->PositionTimer());
  EXPECT_EQ(bar->Position(), 8);
  EXPECT_EQ(owner, Texts{"swf_done*a*b"});
  owner.clear();

  Tick(movie->FrameClock());
  EXPECT_EQ(movie->CurrentFrame(), 9);
  EXPECT_FALSE(movie->Playing());  // a movie that does not loop rests on its last frame
  Tick(movie->PositionTimer(), 3);
  EXPECT_EQ(bar->Position(), 9);
  EXPECT_EQ(owner, (Texts{"end_run_flash", "end_run_flash", "end_run_flash"}));

  // Away from the last frame the end is no longer raised.
  engine->ExecuteCommand("flash_stop*MOVIE");
  Tick(movie->PositionTimer(), 2);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(owner.size(), 3u);
  EXPECT_TRUE(platform.error_boxes.empty());
}

TEST_F(SkFlashTest, GrabbingAndReleasingTheBarSeeksAndPlaysOnlyWhatPlayedBefore) {
  Build(kWindow);
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing);
    movie->GotoFrame(2);
    movie->SetPlaying(playing);
    const QPoint at = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    EXPECT_FALSE(movie->Playing());
    EXPECT_FALSE(movie->PositionTimer().Active());
    Tick(movie->FrameClock(), 3);
    EXPECT_EQ(movie->CurrentFrame(), 2);
    bar->SetPosition(6);  // dragged
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    EXPECT_EQ(movie->CurrentFrame(), 6);
    EXPECT_EQ(movie->Playing(), playing);
    EXPECT_TRUE(movie->PositionTimer().Active());
    Tick(movie->FrameClock());
    EXPECT_EQ(movie->CurrentFrame(), playing ? 7 : 6);
  }
}

TEST_F(SkFlashTest, PauseStopAndPlayCommands) {
  const struct {
    const char* commands;
    bool playing;
    int frame;
  } cases[] = {
      {"flash_pause*movie", false, 3},
      {"flash_pause*Movie//flash_pause*MOVIE", true, 3},
      {"flash_stop*movie", false, 0},
      {"flash_stop*movie//flash_play*movie", true, 0},
      {"flash_play*movie", true, 3},
  };
  Build(kWindow);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    movie->GotoFrame(3);
    movie->Play();
    engine->ExecuteCommand(c.commands);
    EXPECT_EQ(movie->Playing(), c.playing);
    EXPECT_EQ(movie->CurrentFrame(), c.frame);
    Tick(movie->FrameClock());
    EXPECT_EQ(movie->CurrentFrame(), c.frame + (c.playing ? 1 : 0));
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SkFlashTest, TheMoviesCommandsReachTheDispatcherAndItsOwner) {
  // Frame 0 hides the note panel, frame 2 asks the owner; the movie loops.
  program.Write("flash/loop.swf",
                MovingSquare(4, {{0, {"panel_show_or_hide", "panel_Note"}}, {2, {"swf_done", "x*y"}}}));
  Build(R"([panel_Note]
type=panel
align=top
height=30

[Movie]
type=flash
align=client
LOOP=  1
load=flash/LOOP.swf

[frmAnim]
type=form
)");
  auto* note = dynamic_cast<TSkPanel*>(engine->FindElement("panel_note"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(movie->Loop());
  EXPECT_FALSE(note->isVisibleTo(&window));  // frame 0 came with the loading
  Tick(movie->FrameClock(), 2);
  EXPECT_EQ(owner, Texts{"swf_done*x*y"});
  Tick(movie->FrameClock(), 2);
  EXPECT_EQ(movie->CurrentFrame(), 0);
  EXPECT_TRUE(movie->Playing());
  EXPECT_TRUE(note->isVisibleTo(&window));  // frame 0 again
  EXPECT_EQ(owner, Texts{"swf_done*x*y"});
  // Sent to a frame, the movie raises nothing.
  movie->GotoFrame(2);
  EXPECT_EQ(owner.size(), 1u);
}

TEST_F(SkFlashTest, LoadingByKeyAndByCommandAndWhatCannotBeLoaded) {
  // The bar is named after the load: its maximum waits for the next load.
  Build(R"([Track]
type=track_bar
left=0
top=0
width=300
height=30

[Movie]
type=flash
top=40
width=300
height=200
load=flash/crank.swf
track_bar=Track

[frmAnim]
type=form
)");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 99);
  EXPECT_FALSE(movie->PositionTimer().Active());
  EXPECT_EQ(movie->Movie(), program.path() + "/flash/crank.swf");

  // The command's name is kept as it is; the file is found in the program folder.
  engine->ExecuteCommand("flash_load*movie*FLASH/Still.swf");
  EXPECT_EQ(movie->MovieName(), "FLASH/Still.swf");
  EXPECT_EQ(movie->Movie(), program.path() + "/FLASH/Still.swf");
  EXPECT_EQ(movie->TotalFrames(), 3);
  EXPECT_EQ(bar->Max(), 2);
  EXPECT_TRUE(movie->PositionTimer().Active());
  EXPECT_TRUE(platform.messages.empty());

  // A missing file is reported and the movie shown goes on, played again.
  engine->ExecuteCommand("flash_stop*movie//flash_load*movie*flash/gone.swf");
  EXPECT_EQ(platform.messages, Texts{msg::MovieNotFound("flash/gone.swf")});
  EXPECT_EQ(movie->MovieName(), "FLASH/Still.swf");
  EXPECT_EQ(movie->TotalFrames(), 3);
  EXPECT_TRUE(movie->Playing());

  // A file that is no movie is refused: no frames, and no end to report.
  platform.messages.clear();
  engine->ExecuteCommand("flash_load*movie*flash/photo.swf");
  EXPECT_EQ(platform.messages,
            Texts{msg::MovieUnreadable(program.path() + "/flash/photo.swf", msg::MovieNotFlash())});
  EXPECT_EQ(movie->TotalFrames(), 0);
  EXPECT_FALSE(movie->Playing());
  Tick(movie->PositionTimer(), 2);
  EXPECT_TRUE(owner.empty());
}

TEST_F(SkFlashTest, AMovieLinkOfAPageReachesTheWindowsOwner) {
  program.Write("pages/p.htm", "<html><body><p>page</p></body></html>");
  Build(R"([Movie]
type=flash
width=10
height=10

[Html]
Type=HTML
Align=Client
Action=not_used
Load=pages/p.htm

[frmAnim]
type=form
)");
  auto* html = dynamic_cast<TSkHtml*>(engine->FindElement("html"));
  ASSERT_NE(html, nullptr);
  html->HotSpotClick("anim\\Crank.SWF#start");
  EXPECT_EQ(owner, Texts{"swf*" + program.path() + "/pages/anim/Crank.SWF#start"});
}

// The colour at a point of the element's picture.
QColor At(TSkFlash& flash, int x, int y) { return flash.grab().toImage().pixelColor(x, y); }

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 30 && c.blue() < 30; }

TEST_F(SkFlashTest, FramesAreDrawnScaledWithTheirAspectKept) {
  TSkFlash flash;
  flash.resize(800, 300);
  flash.LoadMovie(program.path() + "/flash/crank.swf");
  ASSERT_EQ(flash.TotalFrames(), 10);
  EXPECT_FALSE(flash.ShowsPlaceholder());
  // 800 × 300: the stage at its own size, 200 pixels in from either side.
  EXPECT_TRUE(IsRed(At(flash, 275, 125)));
  EXPECT_FALSE(IsRed(At(flash, 335, 125)));
  EXPECT_EQ(At(flash, 100, 125), QColor(kBackground.r, kBackground.g, kBackground.b));
  const int left = qGray(At(flash, 230, 280).rgb()), middle = qGray(At(flash, 400, 280).rgb()),
            right = qGray(At(flash, 570, 280).rgb());
  EXPECT_LT(left, middle);
  EXPECT_LT(middle, right);

  flash.GotoFrame(2);  // 40 pixels on
  EXPECT_TRUE(IsRed(At(flash, 335, 125)));
  EXPECT_FALSE(IsRed(At(flash, 275, 125)));

  // 200 × 600: half the size, 225 pixels down.
  flash.resize(200, 600);
  EXPECT_TRUE(IsRed(At(flash, 57, 287)));
  EXPECT_EQ(At(flash, 100, 40), QColor(kBackground.r, kBackground.g, kBackground.b));
}

TEST_F(SkFlashTest, AFrameWithNothingDrawableShowsThePlaceholder) {
  TSkFlash flash;
  flash.resize(300, 200);
  EXPECT_FALSE(flash.ShowsPlaceholder());  // no movie: nothing at all
  flash.LoadMovie(program.path() + "/flash/still.swf");
  EXPECT_TRUE(flash.ShowsPlaceholder());
  // The name and the frame are written on the background.
  const QImage image = flash.grab().toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(ink, 100);
}

}  // namespace
}  // namespace remont
