#include "elements/qt/SkFlash.h"

#include "common/FileSystem.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/SkTrackBar.h"

namespace remont {
namespace {

constexpr int kPositionInterval = 500;
constexpr char kEndCommand[] = "end_run_flash";

}  // namespace

TSkFlash::TSkFlash(QWidget* parent) : TFlashMovie(parent), position_timer_(MakeTicker(this)) {
  SetMenu(false);
  OnFSCommand = [this](const std::string& command, const std::string& arguments) {
    RaiseCommand(command + "*" + arguments);
  };
  position_timer_->OnTick = [this] { PositionTick(); };
}

TSkFlash::~TSkFlash() {
  // The bar may outlive the element: it must not call back into it.
  if (bar_) {
    bar_->OnMouseDown = nullptr;
    bar_->OnMouseUp = nullptr;
  }
}

void TSkFlash::LoadMovie(const std::string& name) {
  if (name.empty()) return;
  // Movies are plain files, never archive entries; a name that is not
  // absolute is the program folder's, which is the viewer's current folder.
  if (!FindLooseFile(GetProgramPath(name))) {
    CurrentPlatform().ShowMessage(msg::MovieNotFound(name), MessageKind::Plain);
    return;
  }
  movie_name_ = name;
  SetMovie(GetProgramPath(name));
  if (bar_) {
    // Frames count from 0: the last one is the bar's end, where the movie
    // is reported finished.
    bar_->SetMax(std::max(0, TotalFrames() - 1));
    position_timer_->Start(kPositionInterval);
  }
}

void TSkFlash::AttachTrackBar(TSkTrackBar* bar) {
  if (bar_ && bar_ != bar) {
    bar_->OnMouseDown = nullptr;
    bar_->OnMouseUp = nullptr;
  }
  bar_ = bar;
  if (!bar) return;
  bar->OnMouseDown = [this] { Grab(); };
  bar->OnMouseUp = [this] { Release(); };
}

void TSkFlash::Grab() {
  was_playing_ = Playing();
  position_timer_->Stop();
  Stop();
}

void TSkFlash::Release() {
  if (bar_) GotoFrame(bar_->Position());
  position_timer_->Start(kPositionInterval);
  if (was_playing_) Play();
}

void TSkFlash::PositionTick() {
  if (!bar_) return;
  bar_->SetPosition(CurrentFrame());
  // The timer keeps running: resting on its last frame the movie reports
  // its end at every tick.
  // A file that was no movie has no end to report.
  if (TotalFrames() > 0 && bar_->Position() == bar_->Max()) RaiseCommand(kEndCommand);
}

void TSkFlash::RaiseCommand(const std::string& command) {
  if (!OnCommand) return;
  RHelpAction request;
  request.Action = command;
  OnCommand(request);
}

namespace {

RElementClass MakeFlashClass() {
  using F = TSkFlash;
  RElementClass c;
  c.Type = "flash";
  c.Make = [](QWidget* parent, const std::string&, TElementHost& host) {
    auto* flash = new TSkFlash(parent);
    flash->OnCommand = [&host](const RHelpAction& r) { host.DispatchFromEvent(r); };
    return flash;
  };
  c.Keys = {
      Key<F>("load", [](F& f, const TKeyValue& v) {
        f.LoadMovie(GetProgramPath(v.Text()));
        f.Play();
      }),
      Key<F>("loop", [](F& f, const TKeyValue& v) { f.SetLoop(v.Bool()); }),
      Key<F>("track_bar", [](F& f, const TKeyValue& v) {
        if (auto* bar = v.ElementAs<TSkTrackBar>()) f.AttachTrackBar(bar);
      }),
      AnchorKey(),
  };
  c.Commands = {
      Command<F>("flash_load", [](F& f, const RCommandCall& call) {
        f.LoadMovie(call.P2);
        f.Play();
      }),
      Command<F>("flash_play", [](F& f, const RCommandCall&) { f.Play(); }),
      Command<F>("flash_pause", [](F& f, const RCommandCall&) {
        if (f.Playing()) f.Stop();
        else f.Play();
      }),
      Command<F>("flash_stop", [](F& f, const RCommandCall&) {
        f.Stop();
        f.SetFrameNum(0);
      }),
  };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeFlashClass());

}  // namespace remont
