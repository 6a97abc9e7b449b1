/*
 * Plays a sound or video clip through a Qt Multimedia player that is built only on the first load,
 * after a check that the GStreamer playback module can be found, so a missing back end ends in an
 * error box rather than a hard failure. LoadMedia resets the player, checks that the file exists
 * and sets the source. The play, pause and stop commands first go through Open, which shows a
 * message when no source is set. An attached track bar gets the clip's length from durationChanged
 * and its position from the timer, and a drag on the bar pauses the player until the mouse is
 * released. Video goes to a widget created inside the parent control, which the event filter keeps
 * filling that control unless an anchor places it.
 */
#include "elements/qt/SkMedia.h"

#include <QAudioOutput>
#include <QEvent>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <cstdlib>

#include "common/FileSystem.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/qt/QtText.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"
#include "elements/qt/SkForm.h"
#include "elements/qt/SkTrackBar.h"

namespace remont {
namespace {

// A loose file found for the name gives the path that was found; otherwise the name goes to the
// player unchanged.
QString ClipPath(const std::string& name) {
  if (auto found = FindLooseFile(name)) return QString::fromStdString(*found);
  return ToQ(name);
}

}  // namespace

TSkMedia::TSkMedia(QWidget* video_parent, QObject* owner) : QObject(owner), video_parent_(video_parent) {
  timer_.setInterval(2500);
  connect(&timer_, &QTimer::timeout, this, &TSkMedia::Tick);
}

TSkMedia::~TSkMedia() {
  if (video_parent_) video_parent_->removeEventFilter(this);
  delete video_;  // lives in the parent control, not under this element
}

bool TSkMedia::BackendAvailable(std::string* reason) {
  // The GStreamer back end (Qt's default here) fails hard, not with an error,
  // when its playback modules are missing; look for them first.
  const char* backend = std::getenv("QT_MEDIA_BACKEND");
  // A back end other than GStreamer, chosen through the variable, is taken to work; an unset or
  // empty variable counts as GStreamer.
  if (backend && *backend && std::string(backend) != "gstreamer") return true;
  // The folders come from the plugin path variables, split on colons, followed by the usual system
  // folders.
  QStringList folders;
  if (const char* path = std::getenv("GST_PLUGIN_SYSTEM_PATH_1_0")) folders += QString::fromLocal8Bit(path).split(':');
  if (const char* path = std::getenv("GST_PLUGIN_SYSTEM_PATH")) folders += QString::fromLocal8Bit(path).split(':');
  if (const char* path = std::getenv("GST_PLUGIN_PATH")) folders += QString::fromLocal8Bit(path).split(':');
  folders += {"/usr/lib/x86_64-linux-gnu/gstreamer-1.0", "/usr/lib/aarch64-linux-gnu/gstreamer-1.0",
              "/usr/lib/i386-linux-gnu/gstreamer-1.0", "/usr/lib64/gstreamer-1.0", "/usr/lib/gstreamer-1.0"};
  // One folder holding libgstplayback.so is enough; empty entries, such as those a doubled colon
  // leaves, are skipped.
  for (const QString& folder : folders)
    if (!folder.isEmpty() && QFileInfo::exists(folder + "/libgstplayback.so")) return true;
  if (reason) *reason = msg::MediaBackendMissing();
  return false;
}

bool TSkMedia::EnsurePlayer() {
  // The player is created once, and every later load reuses it.
  if (player_) return true;
  std::string reason;
  if (!BackendAvailable(&reason)) {
    CurrentPlatform().ShowErrorBox(reason);
    return false;
  }
  // The player and the audio output are children of this object and go with it; the video widget's
  // parent is the control instead, hence the delete in the destructor.
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  player_->setAudioOutput(audio_);
  if (video_parent_) {
    video_ = new QVideoWidget(video_parent_);
    video_->setGeometry(video_parent_->rect());
    // An anchor set before the player existed is applied now.
    if (!anchor_.empty()) ApplyAnchorKey(video_, anchor_);
    // The widget stays hidden until the player reports video, so a sound-only clip leaves the
    // control uncovered.
    video_->hide();
    video_parent_->installEventFilter(this);
    player_->setVideoOutput(video_);
    // Each change in whether the clip has video shows or hides the widget; an unanchored widget is
    // first resized to fill the control, and it is raised above the control's other children.
    connect(player_, &QMediaPlayer::hasVideoChanged, video_, [this](bool video) {
      if (anchor_.empty() && video_parent_) video_->setGeometry(video_parent_->rect());
      video_->setVisible(video);
      if (video) video_->raise();
    });
  }
  connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 length) {
    if (bar_ && bar_takes_length_) bar_->SetMax(static_cast<int>(length));
  });
  // A reported NoError shows nothing.
  connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
    if (error == QMediaPlayer::NoError) return;
    CurrentPlatform().ShowErrorBox(msg::MediaCannotPlay(name_, FromQ(text)));
  });
  return true;
}

bool TSkMedia::eventFilter(QObject* watched, QEvent* event) {
  // Only an unanchored video follows the control's size.
  if (watched == video_parent_ && event->type() == QEvent::Resize && video_ && anchor_.empty())
    video_->setGeometry(video_parent_->rect());
  return QObject::eventFilter(watched, event);
}

void TSkMedia::LoadMedia(const std::string& name) {
  // An empty name leaves the current clip playing.
  if (name.empty()) return;
  // The name is kept before the back-end check, so the error message names the clip.
  name_ = name;
  if (!EnsurePlayer()) return;
  // Stopping and clearing the source before the file check means a missing file leaves no clip
  // open, and Open then fails.
  player_->stop();
  player_->setSource(QUrl());
  const std::string path = GetProgramPath(name);
  if (!FindLooseFile(path)) {
    CurrentPlatform().ShowErrorBox(msg::MediaCannotPlay(name, msg::FileNotFound(path)));
    return;
  }
  // The back end may report the length while the source is being set.
  bar_takes_length_ = bar_ != nullptr;
  player_->setSource(QUrl::fromLocalFile(ClipPath(path)));
  if (bar_) {
    // A length already known goes to the bar now; zero leaves it to durationChanged.
    if (player_->duration() > 0) bar_->SetMax(static_cast<int>(player_->duration()));
    timer_.start();
  }
  player_->play();
}

bool TSkMedia::Open() {
  // A clip is open when the player exists and has a source.
  if (player_ && !player_->source().isEmpty()) return true;
  CurrentPlatform().ShowErrorBox(msg::MediaNotOpen());
  return false;
}

void TSkMedia::PlayMedia() {
  if (!Open()) return;
  // The timer also runs without a bar, in which case Tick does nothing.
  timer_.start();
  player_->play();
}

void TSkMedia::PauseMedia() {
  if (!Open()) return;
  // A stopped clip is left stopped.
  if (player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
  else if (player_->playbackState() == QMediaPlayer::PausedState) player_->play();
  timer_.stop();
}

void TSkMedia::StopMedia() {
  if (!Open()) return;
  timer_.stop();
  player_->stop();
  player_->setPosition(0);
}

void TSkMedia::AttachTrackBar(TSkTrackBar* bar) {
  bar_ = bar;
  if (!bar) return;
  // While the mouse is down the timer stops, so the bar is not moved under the user's drag.
  bar->OnMouseDown = [this] {
    timer_.stop();
    if (player_) player_->pause();  // stays where it is, as a stopped device does
  };
  bar->OnMouseUp = [this] {
    if (!player_ || player_->source().isEmpty()) return;
    // The bar is watched through a QPointer, so a bar that has been destroyed seeks to 0.
    player_->setPosition(bar_ ? bar_->Position() : 0);
    timer_.start();
    player_->play();
  };
}

void TSkMedia::SetAnchor(const std::string& spec) {
  anchor_ = spec;
  // Before the video widget exists, the spec is only kept, for EnsurePlayer to apply.
  if (video_ && !spec.empty()) ApplyAnchorKey(video_, spec);
}

void TSkMedia::Tick() {
  // Positions are in milliseconds, the same unit as the bar's maximum.
  if (bar_ && player_) bar_->SetPosition(static_cast<int>(player_->position()));
}

namespace {

RElementClass MakeMediaClass() {
  using M = TSkMedia;
  RElementClass c;
  c.Type = "media";
  // Owned by the window; the video shows in the control it was placed under.
  c.Make = [](QWidget* parent, const std::string&, TElementHost& host) -> QObject* {
    // The window owns the element, while parent is where the video shows.
    return new TSkMedia(parent, host.Window());
  };
  c.Keys = {
      Key<M>("load", [](M& m, const TKeyValue& v) { m.LoadMedia(v.Text().empty() ? "" : GetProgramDir() + v.Text()); }),
      Key<M>("track_bar", [](M& m, const TKeyValue& v) {
        // A value that is not a track bar is ignored.
        if (auto* bar = v.ElementAs<TSkTrackBar>()) m.AttachTrackBar(bar);
      }),
      Key<M>("anchor", [](M& m, const TKeyValue& v) { m.SetAnchor(v.Text()); }),
  };
  c.Commands = {
      Command<M>("media_load", [](M& m, const RCommandCall& call) { m.LoadMedia(call.P2); }),
      Command<M>("media_play", [](M& m, const RCommandCall&) { m.PlayMedia(); }),
      Command<M>("media_pause", [](M& m, const RCommandCall&) { m.PauseMedia(); }),
      Command<M>("media_stop", [](M& m, const RCommandCall&) { m.StopMedia(); }),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeMediaClass());

}  // namespace remont
