// The media element: a sound or video clip lying beside the program, played
// by Qt Multimedia, with any video shown inside the control the description
// placed the element under. The element itself is no widget and never shows.
// A track bar may follow the play position (every 2500 ms) and seek it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

namespace remont {

class TSkTrackBar;

class TSkMedia : public QObject {
  Q_OBJECT

 public:
  // video_parent: where a clip's video shows (filling it); may be null.
  TSkMedia(QWidget* video_parent, QObject* owner);
  ~TSkMedia() override;

  // Closes the clip open, opens name (a path in the program's folder unless
  // absolute) and plays it; the length goes to a track bar attached now.
  void LoadMedia(const std::string& name);
  void PlayMedia();
  // Pauses a playing clip, resumes a paused one; the bar stops following.
  void PauseMedia();
  // Stops and rewinds.
  void StopMedia();
  void AttachTrackBar(TSkTrackBar* bar);
  // The anchor key: the video's place in its control instead of all of it.
  void SetAnchor(const std::string& spec);

  const std::string& MediaName() const { return name_; }
  QMediaPlayer* Player() const { return player_; }
  QTimer& PositionTimer() { return timer_; }
  QVideoWidget* VideoWidget() const { return video_; }
  TSkTrackBar* TrackBar() const { return bar_; }
  // A clip the back end can play: false with the reason when none can be
  // (no playback modules installed), so nothing is tried that would fail hard.
  static bool BackendAvailable(std::string* reason = nullptr);
  // The position timer's tick: an attached bar moves to the clip's position.
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool EnsurePlayer();
  // The commands need an open clip; false after the message when there is none.
  bool Open();

  std::string name_;
  QPointer<TSkTrackBar> bar_;
  bool bar_takes_length_ = false;  // a bar was attached when the clip was loaded
  QTimer timer_;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  QPointer<QWidget> video_parent_;
  QVideoWidget* video_ = nullptr;
  std::string anchor_;
};

}  // namespace remont
