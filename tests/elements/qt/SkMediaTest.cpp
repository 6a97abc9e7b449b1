// The media element on a generated WAV clip beside the program: loading by
// key and command, play, pause and its resume, stop and play from the start,
// the track bar's length, grab and release, and the messages for a clip that
// is not open, missing or unplayable. Skipped, with the reason, where the
// machine has no playback modules.
#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <QTest>
#include <QVideoWidget>

#include "common/Helpers.h"
#include "common/Messages.h"
#include "description/qt/SkStract.h"
#include "elements/qt/SkForm.h"
#include "elements/qt/SkMedia.h"
#include "elements/qt/SkTrackBar.h"
#include "support/FakePlatform.h"
#include "support/WavBytes.h"
#include "support/qt/EngineBuild.h"
#include "support/qt/LooseProgram.h"

namespace remont {
namespace {

using Texts = std::vector<std::string>;

class SkMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    if (!TSkMedia::BackendAvailable(&reason)) GTEST_SKIP() << "no media playback here: " << reason;
    program.Write("clips/tone.wav", test::WavBytes(2000));
    program.Write("clips/short.wav", test::WavBytes(700, 8000, 880));
    program.Write("clips/broken.wav", "RIFF....WAVEnot a clip at all");
  }
  // Written as a publisher might: mixed-case keys, a space before the value;
  // the bar comes first, as it must be made before the player names it.
  void Build(const std::string& media_keys) {
    engine = test::BuildDescription(form, program, "struct_media.txt",
                                    "[wnd]\ntype=form\nwidth=400\nheight=300\n"
                                    "[bar]\ntype=track_bar\nleft=0\ntop=250\nwidth=400\nheight=30\n"
                                    "[screen]\ntype=panel\nleft=0\ntop=0\nwidth=400\nheight=240\n"
                                    "[clip]\nType=Media\nmaster=screen\n" +
                                        media_keys);
    media = dynamic_cast<TSkMedia*>(engine->FindComponent("clip", "media"));
    bar = dynamic_cast<TSkTrackBar*>(engine->FindComponent("bar", "track_bar"));
    ASSERT_TRUE(media);
  }
  QMediaPlayer::PlaybackState State() { return media->Player()->playbackState(); }
  bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 8000); }

  test::FakePlatform platform;
  test::LooseProgram program;
  TSkForm form;
  std::unique_ptr<TSkStract> engine;
  TSkMedia* media = nullptr;
  TSkTrackBar* bar = nullptr;
};

TEST_F(SkMediaTest, TheLoadKeyPlaysAndABarNamedBeforeItTakesTheLength) {
  Build("Track_Bar= bar\nLoad=clips/tone.wav\n");
  ASSERT_TRUE(media->Player());
  EXPECT_EQ(media->MediaName(), GetProgramDir() + "clips/tone.wav");
  EXPECT_TRUE(WaitFor([&] { return bar->Max() > 1900; })) << bar->Max();
  EXPECT_LE(bar->Max(), 2100);
  EXPECT_EQ(State(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(media->PositionTimer().isActive());
  EXPECT_EQ(media->PositionTimer().interval(), 2500);
  // An audio clip shows no video in its control.
  EXPECT_FALSE(media->VideoWidget()->isVisible());
  EXPECT_TRUE(platform.error_boxes.empty());
}

TEST_F(SkMediaTest, ABarNamedAfterTheLoadWaitsForTheNextLoad) {
  Build("load=clips/tone.wav\ntrack_bar=bar\n");
  const int untouched = bar->Max();
  ASSERT_TRUE(WaitFor([&] { return media->Player()->duration() > 0; }));
  EXPECT_EQ(bar->Max(), untouched);
  EXPECT_FALSE(media->PositionTimer().isActive());
  engine->ExecuteCommand("media_load*clip*clips/short.wav");
  EXPECT_TRUE(WaitFor([&] { return bar->Max() > 600 && bar->Max() < 800; })) << bar->Max();
  EXPECT_TRUE(media->PositionTimer().isActive());
}

TEST_F(SkMediaTest, PauseResumesAndStopThenPlayStartsOver) {
  Build("load=clips/tone.wav\n");
  ASSERT_TRUE(WaitFor([&] { return media->Player()->position() > 300; }));
  engine->ExecuteCommand("media_pause*clip");
  EXPECT_EQ(State(), QMediaPlayer::PausedState);
  EXPECT_FALSE(media->PositionTimer().isActive());
  // A second pause resumes, but the bar is not followed until media_play.
  engine->ExecuteCommand("media_pause*clip");
  EXPECT_EQ(State(), QMediaPlayer::PlayingState);
  EXPECT_FALSE(media->PositionTimer().isActive());
  engine->ExecuteCommand("media_stop*clip");
  EXPECT_EQ(State(), QMediaPlayer::StoppedState);
  EXPECT_EQ(media->Player()->position(), 0);
  engine->ExecuteCommand("media_play*clip");
  EXPECT_EQ(State(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(media->PositionTimer().isActive());
  EXPECT_LT(media->Player()->position(), 300);  // from the start
  EXPECT_TRUE(WaitFor([&] { return media->Player()->mediaStatus() == QMediaPlayer::EndOfMedia; }));
}

TEST_F(SkMediaTest, GrabbingTheBarStopsTheClipAndReleasingSeeksAndPlays) {
  Build("track_bar=bar\nload=clips/tone.wav\n");
  ASSERT_TRUE(WaitFor([&] { return bar->Max() > 1900; }));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
  EXPECT_FALSE(media->PositionTimer().isActive());
  EXPECT_NE(State(), QMediaPlayer::PlayingState);
  bar->SetPosition(1500);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
  EXPECT_EQ(State(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(media->PositionTimer().isActive());
  EXPECT_TRUE(WaitFor([&] { return media->Player()->position() >= 1500; }));
  // The timer's tick moves the bar to the clip's position.
  bar->SetPosition(0);
  media->Tick();
  EXPECT_GE(bar->Position(), 1500);
}

TEST_F(SkMediaTest, ClearMessagesForNoClipAMissingOneAndAnUnplayableOne) {
  Build("");
  engine->ExecuteCommand("media_play*clip");
  engine->ExecuteCommand("media_stop*clip");
  EXPECT_EQ(platform.error_boxes, (Texts{msg::MediaNotOpen(), msg::MediaNotOpen()}));
  platform.error_boxes.clear();

  engine->ExecuteCommand("media_load*clip*clips/none.wav");
  ASSERT_EQ(platform.error_boxes.size(), 1u);
  EXPECT_EQ(platform.error_boxes[0].rfind(msg::MediaCannotPlay("clips/none.wav", ""), 0), 0u) << platform.error_boxes[0];
  platform.error_boxes.clear();

  engine->ExecuteCommand("media_load*clip*clips/broken.wav");
  EXPECT_TRUE(WaitFor([&] { return !platform.error_boxes.empty(); }));
  ASSERT_FALSE(platform.error_boxes.empty());
  EXPECT_EQ(platform.error_boxes[0].rfind(msg::MediaCannotPlay("clips/broken.wav", ""), 0), 0u) << platform.error_boxes[0];
  // An empty name changes nothing.
  engine->ExecuteCommand("media_load*clip*");
  EXPECT_EQ(media->MediaName(), "clips/broken.wav");
}

}  // namespace
}  // namespace remont
