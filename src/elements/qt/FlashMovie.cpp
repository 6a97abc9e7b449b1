/*
 * Loads a movie file, parses it with ReadSwfMovie and draws its frames with QPainter, driven by a
 * ticker that advances one frame per interval. SetMovie resets all state, reads the file and turns
 * each shape's styled paths into Qt paths once, into paths_. Each frame change goes through
 * ShowFrame, which seeks the display list and schedules a repaint. paintEvent then fits the stage
 * into the control and draws every placement, or a placeholder when nothing in the frame can be
 * drawn. fscommand calls of a frame are raised after loading and after each tick, never from
 * GotoFrame.
 */
#include "elements/qt/FlashMovie.h"

#include <QContextMenuEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "common/FileSystem.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/qt/QtText.h"

namespace remont {
namespace {

// Gradients span this square (twips) before their matrix places them.
constexpr double kGradientHalf = 16384;
// A movie that gives no frame rate plays at the authoring tool's default.
constexpr double kDefaultFrameRate = 12;

QColor ToColor(const RSwfColor& c) { return QColor(c.r, c.g, c.b, c.a); }

// Qt's arguments are m11, m12, m21, m22, dx, dy in that order, so the movie matrix fields map
// across one to one.
QTransform ToTransform(const RSwfMatrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

// Each contour starts its own subpath, and each segment is either a quadratic curve through its
// control point or a straight line.
QPainterPath ToPath(const RSwfStyledPath& styled) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const RSwfContour& c : styled.contours) {
    path.moveTo(c.start.x, c.start.y);
    for (const RSwfSegment& s : c.segments) {
      if (s.curve) path.quadTo(s.control.x, s.control.y, s.to.x, s.to.y);
      else path.lineTo(s.to.x, s.to.y);
    }
    // Fill outlines are closed and filled odd-even, so overlapping contours of one style cut
    // holes. Line outlines stay open, so no closing edge is stroked.
    if (!styled.line) path.closeSubpath();
  }
  return path;
}

// The brush of a fill style under a colour transform; NoBrush for what is
// not drawn (bitmaps, gradients without stops).
QBrush ToBrush(const RSwfFillStyle& fill, const RSwfColorTransform& ct) {
  if (fill.kind == ESwfFill::Solid) return QBrush(ToColor(ct.Apply(fill.color)));
  if (fill.kind == ESwfFill::Unsupported || fill.stops.empty()) return Qt::NoBrush;
  QGradient gradient;
  // A linear gradient runs along x from -16384 to 16384, and a radial one has radius 16384 about
  // the origin. fill.matrix then moves both onto the shape.
  if (fill.kind == ESwfFill::Linear) gradient = QLinearGradient(-kGradientHalf, 0, kGradientHalf, 0);
  else gradient = QRadialGradient(QPointF(0, 0), kGradientHalf);
  // Ratios 0..255 become Qt stop positions 0..1; ratio 128 gives about 0.502. Every stop colour
  // goes through the colour transform.
  for (const RSwfGradientStop& s : fill.stops) gradient.setColorAt(s.ratio / 255.0, ToColor(ct.Apply(s.color)));
  QBrush brush(gradient);
  brush.setTransform(ToTransform(fill.matrix));
  return brush;
}

// Only failed reads reach this function; Ok yields an empty reason.
std::string ReadReason(ESwfRead result) {
  switch (result) {
    case ESwfRead::BadSignature: return msg::MovieNotFlash();
    case ESwfRead::Unsupported: return msg::MovieLzma();
    case ESwfRead::Truncated: return msg::MovieCut();
    case ESwfRead::BadCompression: return msg::MovieBadDeflate();
    case ESwfRead::Ok: break;
  }
  return {};
}

}  // namespace

TFlashMovie::TFlashMovie(QWidget* parent) : QFrame(parent), clock_(MakeTicker(this)) {
  setFrameShape(QFrame::NoFrame);
  clock_->OnTick = [this] { Tick(); };
}

TFlashMovie::~TFlashMovie() = default;

// Stops and clears everything before reading, so a failed load leaves loaded_ false and nothing
// drawn. update() clears the old frame at once.
void TFlashMovie::SetMovie(const std::string& path) {
  Stop();
  movie_path_ = path;
  loaded_ = false;
  movie_ = RSwfMovie{};
  paths_.clear();
  display_ = TSwfDisplayList{};
  frame_ = 0;
  update();
  const auto found = FindLooseFile(path);
  const auto bytes = found ? ReadFileBytes(*found) : std::nullopt;
  if (!bytes) {
    CurrentPlatform().ShowMessage(msg::MovieNotFound(path), MessageKind::Plain);
    return;
  }
  const ESwfRead result = ReadSwfMovie(*bytes, movie_);
  if (result != ESwfRead::Ok) {
    // Emptied after a failed read, so MovieData and painting see no part of it.
    movie_ = RSwfMovie{};
    CurrentPlatform().ShowMessage(msg::MovieUnreadable(path, ReadReason(result)), MessageKind::Error);
    return;
  }
  loaded_ = true;
  // paths_[id] lists outlines in the same order as shape.paths, so DrawPlacement can pair them by
  // index.
  for (const auto& [id, shape] : movie_.shapes) {
    std::vector<QPainterPath>& paths = paths_[id];
    for (const RSwfStyledPath& p : shape.paths) paths.push_back(ToPath(p));
  }
  ShowFrame(0);
  Play();
  RaiseCommands();
}

int TFlashMovie::TotalFrames() const { return loaded_ ? static_cast<int>(movie_.frames.size()) : 0; }

// A rate of 0 or less falls back to 12 fps. For example, 12 fps gives lround(83.33) = 83 ms and 24
// fps gives 42 ms. Rates above 2000 would round to 0, so the interval is held at 1 ms.
int TFlashMovie::FrameInterval() const {
  const double rate = movie_.frame_rate > 0 ? movie_.frame_rate : kDefaultFrameRate;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

void TFlashMovie::SetPlaying(bool on) {
  if (on) Play();
  else Stop();
}

void TFlashMovie::Play() {
  if (!loaded_) return;
  playing_ = true;
  clock_->Start(FrameInterval());
}

void TFlashMovie::Stop() {
  playing_ = false;
  clock_->Stop();
}

// Out-of-range frames are clamped: with 10 frames, 15 shows frame 9 and -3 shows frame 0. Playing
// state is kept and no commands are raised.
void TFlashMovie::GotoFrame(int frame) {
  if (!loaded_) return;
  ShowFrame(std::clamp(frame, 0, TotalFrames() - 1));
}

// Take 5 frames, so last = 4. Without looping, a tick at frame 3 shows frame 4, stops the clock,
// and still raises frame 4's commands. With looping, a tick at frame 4 wraps back to 0.
void TFlashMovie::Tick() {
  if (!playing_ || !loaded_) return;
  const int last = TotalFrames() - 1;
  // Reached when the movie was sent to the last frame and played again: it stops without raising
  // anything.
  if (frame_ >= last && !loop_) {
    Stop();
    return;
  }
  ShowFrame(frame_ >= last ? 0 : frame_ + 1);
  if (frame_ == last && !loop_) Stop();
  RaiseCommands();
}

void TFlashMovie::ShowFrame(int frame) {
  frame_ = frame;
  display_.Seek(movie_, frame);
  update();
}

void TFlashMovie::RaiseCommands() {
  if (!loaded_ || !OnFSCommand) return;
  // A command may load another movie: the frame's list is copied first.
  const std::vector<RSwfFsCommand> commands = movie_.frames[static_cast<size_t>(frame_)].commands;
  for (const RSwfFsCommand& c : commands) OnFSCommand(c.command, c.arguments);
}

// An empty display list also counts, since none_of is true on an empty range.
bool TFlashMovie::ShowsPlaceholder() const {
  if (!loaded_) return false;
  return std::none_of(display_.Items().begin(), display_.Items().end(),
                      [this](const auto& item) { return SwfDraws(movie_, item.second); });
}

void TFlashMovie::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!loaded_) return;
  QPainter painter(this);
  // The background colour fills the whole control, including the bands outside the fitted stage.
  painter.fillRect(rect(), ToColor(display_.Background()));
  const RSwfRect& stage = movie_.stage;
  if (ShowsPlaceholder() || stage.Width() <= 0 || stage.Height() <= 0) {
    DrawPlaceholder(painter);
    return;
  }
  // The stage fitted into the control, centred, its aspect kept.
  const double scale = std::min(width() / double(stage.Width()), height() / double(stage.Height()));
  const QRectF shown(0, 0, stage.Width() * scale, stage.Height() * scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
  // The clip is set before scaling, so it is in control pixels. The stage origin is moved to 0,0
  // last.
  painter.setClipRect(shown);
  painter.scale(scale, scale);
  painter.translate(-stage.xmin, -stage.ymin);
  for (const auto& [depth, placement] : display_.Items()) DrawPlacement(painter, placement);
}

void TFlashMovie::DrawPlacement(QPainter& painter, const RSwfPlacement& placement) const {
  // A placement needs its character in both movie_.shapes and paths_; otherwise it is skipped.
  if (placement.clip_depth) return;  // masks are not drawn, nor do they clip
  const auto shape = movie_.shapes.find(placement.character);
  const auto paths = paths_.find(placement.character);
  if (shape == movie_.shapes.end() || paths == paths_.end()) return;
  painter.save();
  // The placement matrix is combined with the stage transform rather than replacing it;
  // save/restore keeps it from reaching the next placement.
  painter.setTransform(ToTransform(placement.matrix), true);
  const RSwfColorTransform& ct = placement.color_transform;
  for (size_t i = 0; i < shape->second.paths.size(); ++i) {
    const RSwfStyledPath& styled = shape->second.paths[i];
    if (!styled.line) {
      // For fills, styled.style indexes fills; for lines, it indexes lines.
      painter.fillPath(paths->second[i], ToBrush(shape->second.fills[styled.style], ct));
      continue;
    }
    const RSwfLineStyle& line = shape->second.lines[styled.style];
    // Width 0 is Qt's cosmetic hairline too.
    QPen pen(ToColor(ct.Apply(line.color)), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(paths->second[i], pen);
  }
  painter.restore();
}

void TFlashMovie::DrawPlaceholder(QPainter& painter) const {
  // The frame is shown counted from 1, so frame_ 0 of 10 is reported as frame 1 of 10.
  const QString text = ToQ(ExtractFileName(movie_path_)) + "\n" + ToQ(msg::MovieFrame(frame_ + 1, TotalFrames()));
  const QRect box = rect().adjusted(8, 8, -8, -8);
  // Dark on a light background, light on a dark one.
  const QColor ink = ToColor(display_.Background()).lightness() > 128 ? QColor(60, 60, 60) : QColor(220, 220, 220);
  painter.setPen(QPen(ink, 1, Qt::DashLine));
  painter.drawRect(box);
  painter.setPen(ink);
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void TFlashMovie::contextMenuEvent(QContextMenuEvent* event) {
  // Without the menu flag or a loaded movie, the event goes to QFrame's default handling.
  if (!menu_ || !loaded_) {
    QFrame::contextMenuEvent(event);
    return;
  }
  QMenu menu(this);
  menu.addAction(QString::fromUtf8("Воспроизвести"), this, [this] { Play(); });
  menu.addAction(QString::fromUtf8("Остановить"), this, [this] { Stop(); });
  // The loop entry is checkable and shows loop_. Its triggered state is passed to SetLoop.
  QAction* loop = menu.addAction(QString::fromUtf8("Повторять"), this, [this](bool on) { SetLoop(on); });
  loop->setCheckable(true);
  loop->setChecked(loop_);
  menu.exec(event->globalPos());
}

}  // namespace remont
