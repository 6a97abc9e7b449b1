// TFlashMovie: our own small movie layer, standing in for the Flash control
// that the flash element was made for, with the members the element uses:
// the movie file (Movie), its frame count (TotalFrames), playing or not
// (Playing, Play, Stop), looping (Loop), the frame shown (FrameNum,
// GotoFrame, CurrentFrame), the player's own context menu (Menu) and the
// fscommand calls of the movie (OnFSCommand).
//
// Frames count from 0. A frame clock at the movie's frame rate moves a
// playing movie on; a movie that does not loop stops on its last frame. The
// fscommand calls of a frame are raised when the movie comes to it by
// itself: on loading (frame 0) and at each tick of the clock, not when it is
// sent to a frame.
//
// Each frame's display list is drawn with its vector shapes (solid fills,
// linear and radial gradients, lines), scaled to the control with the
// movie's aspect kept, in the movie's background colour. A frame with nothing
// this layer draws shows the movie's name and the frame instead.
#pragma once

#include <QFrame>
#include <QPainterPath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/SwfMovie.h"
#include "elements/qt/Ticker.h"

namespace remont {

class TFlashMovie : public QFrame {
  Q_OBJECT

 public:
  explicit TFlashMovie(QWidget* parent = nullptr);
  ~TFlashMovie() override;

  // The movie file's full path (Windows-1251). Setting it loads the movie at
  // its first frame and plays it; a file that is not a movie this layer reads
  // is refused with a message and leaves no movie.
  const std::string& Movie() const { return movie_path_; }
  void SetMovie(const std::string& path);
  int TotalFrames() const;

  bool Playing() const { return playing_; }
  void SetPlaying(bool on);
  void Play();
  void Stop();

  bool Loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  // Shows a frame (kept within the movie), playing or not as before.
  void GotoFrame(int frame);
  int CurrentFrame() const { return frame_; }
  int FrameNum() const { return frame_; }
  void SetFrameNum(int frame) { GotoFrame(frame); }

  // Whether a right click offers the player's menu (play, stop, loop).
  bool Menu() const { return menu_; }
  void SetMenu(bool on) { menu_ = on; }

  // The movie's fscommand(command, arguments), Windows-1251.
  std::function<void(const std::string& command, const std::string& arguments)> OnFSCommand;

  TTicker& FrameClock() { return *clock_; }
  // Milliseconds between frames at the movie's frame rate.
  int FrameInterval() const;
  const RSwfMovie& MovieData() const { return movie_; }
  // The frame shows the placeholder (a movie is loaded, nothing is drawn).
  bool ShowsPlaceholder() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Tick();
  void ShowFrame(int frame);
  void RaiseCommands();
  void DrawPlacement(QPainter& painter, const RSwfPlacement& placement) const;
  void DrawPlaceholder(QPainter& painter) const;

  std::string movie_path_;
  bool loaded_ = false;
  RSwfMovie movie_;
  // Each shape's outlines as Qt paths, in the order of its styled paths.
  std::map<uint16_t, std::vector<QPainterPath>> paths_;
  TSwfDisplayList display_;
  int frame_ = 0;
  bool playing_ = false;
  bool loop_ = false;
  bool menu_ = true;
  std::unique_ptr<TTicker> clock_;
};

}  // namespace remont
