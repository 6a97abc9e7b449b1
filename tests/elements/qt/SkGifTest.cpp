// The animated picture: it plays as soon as it is loaded, is not read again
// for the name it shows, shows nothing for a missing or empty file, and is
// built from a description with its keys.
#include "elements/qt/SkGif.h"

#include <gtest/gtest.h>

#include <QMovie>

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

class SkGifTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manual.Add("anim/motor.gif", test::AnimatedGifBytes());
    manual.Add("anim/still.gif", test::GifBytes());
    manual.Add("anim/empty.gif", "");
    ASSERT_TRUE(manual.Open());
  }

  FakePlatform platform;
  TestManual manual;
};

TEST_F(SkGifTest, PlaysAtOnceAndTheSameNameIsNotReadAgain) {
  TSkGif gif;
  gif.LoadGif("anim/motor.gif");
  QMovie* movie = gif.Movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->state(), QMovie::Running);
  EXPECT_EQ(movie->frameCount(), 2);
  EXPECT_EQ(gif.movie(), movie);
  EXPECT_EQ(gif.GifName(), "anim/motor.gif");
  gif.LoadGif("anim/motor.gif");
  EXPECT_EQ(gif.Movie(), movie);
  gif.LoadGif("");
  EXPECT_EQ(gif.Movie(), movie);
  EXPECT_EQ(gif.GifName(), "anim/motor.gif");

  gif.LoadGif("anim/still.gif");
  ASSERT_NE(gif.Movie(), nullptr);
  EXPECT_EQ(gif.Movie()->frameCount(), 1);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SkGifTest, AMissingOrEmptyFileShowsNothingAndSaysSoOnce) {
  TSkGif gif;
  gif.LoadGif("anim/motor.gif");
  for (const char* name : {"anim/gone.gif", "anim/gone.gif", "anim/empty.gif"}) {
    gif.LoadGif(name);
    EXPECT_EQ(gif.Movie(), nullptr) << name;
    EXPECT_EQ(gif.movie(), nullptr) << name;
    EXPECT_EQ(gif.GifName(), name);
  }
  // The name shown is not read again: its message came once.
  EXPECT_EQ(platform.messages, Texts{msg::FileNotFound("anim/gone.gif")});
}

TEST_F(SkGifTest, BuiltFromADescription) {
  TfrmFORM window;
  manual.AddLoose("desc.txt", R"(
[Motor]
Type=GIF
Master=panel_Head
LOAD=  anim/Motor.gif
Anchor=10 5 * *

[frmTest]
TYPE=Form
Width=400
Height=300

[panel_Head]
type=Panel
Align=TOP
Height=80
)");
  TSkStract engine(&window, "desc.txt");
  engine.LoadStruct();
  engine.ShowPage();
  auto* gif = dynamic_cast<TSkGif*>(engine.FindElement("motor"));
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->parentWidget()->objectName(), "panel_Head");
  EXPECT_EQ(gif->pos(), QPoint(10, 5));
  ASSERT_NE(gif->Movie(), nullptr);
  EXPECT_EQ(gif->Movie()->state(), QMovie::Running);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace remont
