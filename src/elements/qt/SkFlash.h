// The flash element (description type "flash"): a Flash movie lying beside
// the program, played by our movie layer, with a track bar that may follow
// its frame and send it to another one. The movie's fscommand calls and the
// end of the movie reach the window's dispatcher through the command
// callback. A flash element holds further elements, like a panel.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "common/HelpAction.h"
#include "elements/qt/Element.h"
#include "elements/qt/FlashMovie.h"

namespace remont {

class TSkTrackBar;

class TSkFlash : public TFlashMovie, public TElement {
  Q_OBJECT

 public:
  explicit TSkFlash(QWidget* parent = nullptr);
  ~TSkFlash() override;

  // Loads the file of that name when it exists (put in the program's folder
  // unless absolute); the bar attached takes the movie's last frame as its
  // maximum and starts following. A missing file is only reported.
  void LoadMovie(const std::string& name);
  // The bar's press stops the movie, its release sends the movie to the
  // bar's position and plays it again if it played before.
  void AttachTrackBar(TSkTrackBar* bar);

  const std::string& MovieName() const { return movie_name_; }
  TSkTrackBar* TrackBar() const { return bar_; }
  // Every 500 ms while on: the bar follows the frame, and on the last frame
  // the element raises "end_run_flash".
  TTicker& PositionTimer() { return *position_timer_; }

  // Where the element raises its commands (the engine's dispatcher).
  std::function<void(const RHelpAction&)> OnCommand;

 private:
  void Grab();
  void Release();
  void PositionTick();
  void RaiseCommand(const std::string& command);

  std::string movie_name_;
  QPointer<TSkTrackBar> bar_;
  std::unique_ptr<TTicker> position_timer_;
  bool was_playing_ = false;
};

}  // namespace remont
