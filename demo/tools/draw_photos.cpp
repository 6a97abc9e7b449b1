/*
 * Paints the images a demo manual uses, with QPainter: six numbered photos of a brake pad change
 * with their thumbnails, the arrow images of a photo strip, and an animation of a four-stroke
 * engine. Small helpers each paint one part (backdrop, disc, tyre, caliper, bolt, wrench, clamp,
 * reservoir, caption) onto a painter passed in. Photo composes them per step in a fixed order,
 * since each later part covers the earlier ones. DrawPhotosAndAnimation is the entry point: it
 * makes the folder, renders and saves every image, and counts the writes that failed.
 */
#include "draw_photos.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <vector>

#include "gif_writer.h"

namespace {

const QColor kNight(43, 58, 85);  // the start page's head and the strip's background
const QColor kAmber(240, 176, 48);
const QColor kInk(30, 34, 42);
const QColor kCaliper(150, 36, 30);
// Photo size in pixels, the thumbnail's side, and the number of steps, which both the save loop
// and each caption's "of N" use.
const int kPhotoW = 640, kPhotoH = 420, kThumb = 50, kSteps = 6;

QFont Font(int pixels, bool bold = false) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The format follows the extension: ".jpg" saves as JPEG at quality 88; anything else saves as PNG
// at Qt's default (-1). A failure is reported on stderr and returned as false, so the caller can
// count it.
bool Save(const QImage& image, const QString& path) {
  const bool jpg = path.endsWith(".jpg");
  if (image.save(path, jpg ? "JPG" : "PNG", jpg ? 88 : -1)) return true;
  std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

// The shaft stops two pen widths short of b, and a filled triangle with its tip at b covers the
// gap. With width 6 the shaft ends 12 px early and the head's base is 21.6 px wide. save/restore
// gives the caller back its pen and brush.
void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width = 6) {
  p.save();
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  const qreal angle = std::atan2(b.y() - a.y(), b.x() - a.x());
  const QPointF back = b - QPointF(std::cos(angle), std::sin(angle)) * width * 2;
  p.drawLine(a, back);
  QPolygonF head;
  head << b << back + QPointF(-std::sin(angle), std::cos(angle)) * width * 1.8
       << back - QPointF(-std::sin(angle), std::cos(angle)) * width * 1.8;
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(head);
  p.restore();
}

// An arc arrow around centre, from one angle to another (degrees, clockwise on screen).
void ArcArrow(QPainter& p, QPointF centre, qreal r, qreal from, qreal to, const QColor& c) {
  QPainterPath path;
  const int steps = 24;
  // The polyline covers only the first 21 of 24 steps of the sweep; Arrow draws the last three as
  // a straight shaft with a head. For from 200 and to 40 the curve ends at 200 − 160·21/24 = 60°,
  // and the arrow runs from 60° to 40°.
  for (int i = 0; i <= steps - 3; ++i) {
    const qreal a = qDegreesToRadians(from + (to - from) * i / steps);
    const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  p.save();
  p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
  // The same angle the loop's last point used, so the arrow starts where the curve ends.
  const qreal a1 = qDegreesToRadians(from + (to - from) * (steps - 3) / steps);
  const qreal a2 = qDegreesToRadians(to);
  Arrow(p, centre + QPointF(std::cos(a1), std::sin(a1)) * r, centre + QPointF(std::cos(a2), std::sin(a2)) * r, c);
}

// A workshop behind the wheel arch: a wall, a floor and the light from the left.
void Backdrop(QPainter& p) {
  // Format_RGB32 images start uninitialised; this fill covers every pixel, so Backdrop must be the
  // first thing painted.
  QLinearGradient wall(0, 0, 0, kPhotoH);
  wall.setColorAt(0, QColor(92, 98, 104));
  wall.setColorAt(0.7, QColor(60, 64, 70));
  wall.setColorAt(1, QColor(38, 40, 44));
  p.fillRect(0, 0, kPhotoW, kPhotoH, wall);
  // A translucent warm glow laid over the wall, fading to zero alpha 420 px from (120, 80).
  QRadialGradient light(120, 80, 420);
  light.setColorAt(0, QColor(255, 244, 220, 70));
  light.setColorAt(1, QColor(255, 244, 220, 0));
  p.fillRect(0, 0, kPhotoW, kPhotoH, light);
  // The wheel arch of the body.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 60, 40));
  p.drawRect(0, 0, kPhotoW, 46);
  p.setBrush(QColor(24, 24, 26));
  // Qt angles are in sixteenths of a degree: 0 to 180·16 is the upper half of the ellipse, a dark
  // arch over the red band that reaches down to y = 40.
  p.drawChord(QRectF(70, -170, 500, 420), 0, 180 * 16);
}

void Disc(QPainter& p, QPointF c) {
  QRadialGradient steel(c + QPointF(-40, -50), 200);
  steel.setColorAt(0, QColor(222, 224, 226));
  steel.setColorAt(1, QColor(120, 124, 130));
  p.setPen(QPen(kInk, 2));
  p.setBrush(steel);
  p.drawEllipse(c, 150, 150);
  p.setPen(QPen(QColor(150, 152, 156), 1));
  // Brake-track rings at radii 70, 79, …, 142: nine circles between the hub and the rim.
  for (int r = 70; r < 146; r += 9) p.drawEllipse(c, r, r);
  // The hub with its four studs.
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(90, 92, 96));
  p.drawEllipse(c, 62, 62);
  p.setBrush(QColor(60, 62, 66));
  p.drawEllipse(c, 24, 24);
  p.setBrush(QColor(200, 170, 80));
  // Studs at 45°, 135°, 225° and 315°, 43 px from the centre.
  for (int i = 0; i < 4; ++i) {
    const qreal a = qDegreesToRadians(45.0 + 90 * i);
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 43, 8, 8);
  }
}

void Tyre(QPainter& p, QPointF c) {
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(34, 34, 36));
  p.drawEllipse(c, 175, 175);
  p.setBrush(QColor(170, 174, 180));
  p.drawEllipse(c, 110, 110);
  p.setBrush(QColor(120, 124, 130));
  // Five rim holes 72° apart, starting at 90°, which points straight down because screen y grows
  // downwards.
  for (int i = 0; i < 5; ++i) {
    const qreal a = qDegreesToRadians(90.0 + 72 * i);
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 70, 22, 30);
  }
}

// The caliper over the top of the disc, turned about its upper pin.
void Caliper(QPainter& p, QPointF pin, qreal turn, bool with_pads, bool new_pads = false) {
  p.save();
  // Everything up to restore is drawn in the caliper's own frame: origin at the pin, turned by
  // turn degrees (negative turns it counter-clockwise on screen).
  p.translate(pin);
  p.rotate(turn);
  if (with_pads) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(new_pads ? QColor(70, 130, 200) : QColor(88, 74, 60));
    p.drawRoundedRect(QRectF(-96, 52, 22, 120), 4, 4);
  }
  QLinearGradient paint(-110, 0, 40, 0);
  paint.setColorAt(0, kCaliper.lighter(130));
  paint.setColorAt(1, kCaliper.darker(120));
  p.setPen(QPen(kInk, 2));
  p.setBrush(paint);
  QPainterPath body;
  body.addRoundedRect(QRectF(-120, 30, 70, 170), 18, 18);
  body.addRoundedRect(QRectF(-74, 10, 50, 40), 10, 10);
  // simplified merges the two rounded rectangles into one outline, so no seam is stroked where
  // they overlap.
  p.drawPath(body.simplified());
  p.restore();
  // The pins: the upper one it turns about, the lower one with its bolt.
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(200, 200, 196));
  // Drawn after restore, in screen coordinates, so the pin stays in place whatever the turn.
  p.drawEllipse(pin, 11, 11);
}

void Bolt(QPainter& p, QPointF c, bool highlighted) {
  p.setPen(QPen(highlighted ? kAmber : kInk, highlighted ? 4 : 2));
  p.setBrush(QColor(190, 192, 196));
  QPolygonF hex;
  // Corners at 30° + 60°·i with radius 14, so one corner points straight down and one straight up.
  for (int i = 0; i < 6; ++i) {
    const qreal a = qDegreesToRadians(30.0 + 60 * i);
    hex << c + QPointF(std::cos(a), std::sin(a)) * 14;
  }
  p.drawPolygon(hex);
}

void Wrench(QPainter& p, QPointF head, qreal angle) {
  p.save();
  p.translate(head);
  p.rotate(angle);
  QLinearGradient chrome(0, -14, 0, 14);
  chrome.setColorAt(0, QColor(240, 242, 246));
  chrome.setColorAt(1, QColor(130, 136, 144));
  p.setPen(QPen(kInk, 2));
  p.setBrush(chrome);
  QPainterPath w;
  w.addEllipse(QPointF(0, 0), 24, 24);
  // Ring head at the origin and a 200 px handle starting inside it; united by simplified below,
  // then rotated by angle degrees about the head.
  w.addRoundedRect(QRectF(10, -11, 200, 22), 10, 10);
  p.drawPath(w.simplified());
  p.setBrush(QColor(60, 62, 66));
  p.drawEllipse(QPointF(0, 0), 13, 13);
  p.restore();
}

void Clamp(QPainter& p, QPointF at) {
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(40, 90, 170));
  QPainterPath c;
  // A C-shaped frame open to the right: 70 px deep, 160 px tall, with walls 18 px thick.
  c.moveTo(at + QPointF(0, -80));
  c.lineTo(at + QPointF(-70, -80));
  c.lineTo(at + QPointF(-70, 80));
  c.lineTo(at + QPointF(0, 80));
  c.lineTo(at + QPointF(0, 62));
  c.lineTo(at + QPointF(-52, 62));
  c.lineTo(at + QPointF(-52, -62));
  c.lineTo(at + QPointF(0, -62));
  c.closeSubpath();
  p.drawPath(c);
  p.setBrush(QColor(200, 200, 196));
  // The screw bar and its handle, reaching right from the open side of the frame.
  p.drawRect(QRectF(at.x() - 4, at.y() - 74, 60, 8));
  p.drawRect(QRectF(at.x() + 56, at.y() - 84, 10, 28));
}

// The brake fluid reservoir in the corner: the level must stay below MAX.
void Reservoir(QPainter& p) {
  const QRectF r(500, 70, 110, 130);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(235, 232, 220, 230));
  p.drawRoundedRect(r, 10, 10);
  p.setBrush(QColor(200, 170, 60));
  // The fluid starts 44 px below the top and the red MAX line is 34 px below it, so the level
  // shows 10 px under the mark.
  p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 44, r.width() - 8, r.height() - 48), 6, 6);
  p.setPen(QPen(QColor(200, 30, 20), 2));
  p.drawLine(QPointF(r.left(), r.top() + 34), QPointF(r.right(), r.top() + 34));
  p.setFont(Font(13, true));
  p.drawText(QPointF(r.left() + 8, r.top() + 28), "MAX");
}

void Caption(QPainter& p, int step, const QString& text) {
  p.fillRect(QRectF(0, kPhotoH - 44, kPhotoW, 44), QColor(0, 0, 0, 170));
  p.setPen(Qt::white);
  p.setFont(Font(17, true));
  // A 44 px translucent band along the bottom edge, with the text "Step N of 6." followed by the
  // step's instruction.
  p.drawText(QRectF(16, kPhotoH - 44, kPhotoW - 32, 44), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromUtf8("Шаг %1 из %2. ").arg(step).arg(kSteps) + text);
}

QImage Photo(int step) {
  QImage image(kPhotoW, kPhotoH, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p);
  // Shared geometry: the disc's hub, the caliper's upper pin and the lower bolt keep the same
  // places in every step, so the photos line up when paged through.
  const QPointF hub(300, 240);
  const QPointF pin(388, 112);
  const QPointF lower_bolt(386, 332);
  // Any step other than 1 to 5, including 6, takes the default branch.
  switch (step) {
    case 1:
      Disc(p, hub);
      Caliper(p, pin, 0, true);
      Bolt(p, lower_bolt, false);
      Tyre(p, hub + QPointF(190, 20));
      Arrow(p, QPointF(420, 380), QPointF(560, 380), kAmber, 8);
      Caption(p, step, QString::fromUtf8("Снимите колесо."));
      break;
    case 2:
      Disc(p, hub);
      Caliper(p, pin, 0, true);
      Bolt(p, lower_bolt, true);
      Wrench(p, lower_bolt, -20);
      ArcArrow(p, lower_bolt, 46, 200, 40, kAmber);
      Caption(p, step, QString::fromUtf8("Отверните нижний болт цилиндра (ключ на 17)."));
      break;
    case 3:
      Disc(p, hub);
      // −62° swings the caliper about its upper pin, away from the lower bolt removed in step 2.
      Caliper(p, pin, -62, true);
      ArcArrow(p, pin, 150, 100, 30, kAmber);
      Caption(p, step, QString::fromUtf8("Поверните цилиндр вверх."));
      break;
    case 4:
      Disc(p, hub);
      Caliper(p, pin, -62, false);
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(88, 74, 60));
      // The removed pads are drawn in screen coordinates on either side of the disc, with arrows
      // leading them outwards.
      p.drawRoundedRect(QRectF(110, 180, 22, 120), 4, 4);
      p.drawRoundedRect(QRectF(470, 200, 22, 120), 4, 4);
      Arrow(p, QPointF(160, 240), QPointF(60, 240), kAmber);
      Arrow(p, QPointF(440, 260), QPointF(590, 260), kAmber);
      Caption(p, step, QString::fromUtf8("Извлеките колодки."));
      break;
    case 5:
      Disc(p, hub);
      Caliper(p, pin, -62, false);
      Clamp(p, QPointF(310, 170));
      Arrow(p, QPointF(395, 100), QPointF(330, 112), kAmber);
      Reservoir(p);
      Caption(p, step, QString::fromUtf8("Утопите поршень, следя за уровнем в бачке."));
      break;
    default:
      Disc(p, hub);
      Caliper(p, pin, 0, true, true);
      Bolt(p, lower_bolt, true);
      ArcArrow(p, pin, 150, 30, 100, kAmber);
      p.setPen(Qt::white);
      p.setFont(Font(20, true));
      p.drawText(QPointF(420, 340), QString::fromUtf8("31–38 Н·м"));
      Caption(p, step, QString::fromUtf8("Установите новые колодки и опустите цилиндр."));
      break;
  }
  // The step's number, as written on the workshop's photos.
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(kAmber.darker(110));
  // The step badge is drawn last, so it sits over every part, just below the 46 px red band.
  p.drawEllipse(QPointF(34, 78), 22, 22);
  p.setFont(Font(22, true));
  p.drawText(QRectF(12, 56, 44, 44), Qt::AlignCenter, QString::number(step));
  return image;
}

// The strip's arrows: amber while they lead somewhere, dim at the ends.
QImage StripArrow(bool next, bool active) {
  QImage image(24, 52, QImage::Format_RGB32);
  // Filled with kNight so the arrow blends into the strip's background.
  image.fill(kNight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF head;
  // Triangle tip on the right for next and on the left for previous; inactive ones are a dim
  // blue-grey.
  if (next) head << QPointF(6, 12) << QPointF(20, 26) << QPointF(6, 40);
  else head << QPointF(18, 12) << QPointF(4, 26) << QPointF(18, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(active ? kAmber : QColor(86, 99, 125));
  p.drawPolygon(head);
  return image;
}

// One frame of a four-stroke engine lying on its side: the piston, the rod
// and the crank at crank angle degrees (0 at top dead centre of intake), the
// valves, the spark and the stroke's name above.
QImage EngineFrame(int degrees) {
  QImage image(200, 64, QImage::Format_RGB32);
  image.fill(kNight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // 180° per stroke, four strokes per 720°. For example, 390 gives 390/180 = 2, the power stroke.
  // degrees must not be negative, because the stroke indexes both tables.
  const int stroke = (degrees / 180) % 4;
  static const char* const kStrokes[] = {"1 — впуск", "2 — сжатие", "3 — рабочий ход", "4 — выпуск"};
  p.setPen(Qt::white);
  p.setFont(Font(12, true));
  p.drawText(QRectF(0, 0, 200, 17), Qt::AlignCenter, QString::fromUtf8("Такт ") + QString::fromUtf8(kStrokes[stroke]));

  const qreal cy = 42, cx = 124, r = 12, rod = 42;
  const qreal a = qDegreesToRadians(static_cast<qreal>(degrees));
  // At 0° the crank pin sits left of the centre at (112, 42) and at 180° right of it at (136, 42).
  const QPointF crank_pin(cx - r * std::cos(a), cy - r * std::sin(a));
  // The piston pin lies one rod length left of the crank pin along the cylinder's axis. At 0° it
  // is at 70 (crown 59) and at 180° at 94 (crown 83), a travel of 24 px, twice the crank radius.
  const qreal pin_x = crank_pin.x() - std::sqrt(rod * rod - (crank_pin.y() - cy) * (crank_pin.y() - cy));
  const qreal crown = pin_x - 11;
  // What fills the chamber between the head and the piston crown.
  static const QColor kGas[] = {QColor(110, 170, 240), QColor(70, 120, 220), QColor(250, 140, 40), QColor(150, 150, 150)};
  QColor gas = kGas[stroke];
  // During the power stroke the gas yellows: green rises 0.6 per degree, from 140 up to at most
  // 247 at 179°, so it stays within 255.
  if (stroke == 2) gas = QColor(250, 140 + static_cast<int>((degrees % 180) * 0.6), 40);
  p.fillRect(QRectF(40, cy - 10, crown - 40, 20), gas);
  // Cylinder walls and head.
  p.setPen(QPen(QColor(200, 206, 216), 2));
  p.drawLine(QPointF(36, cy - 12), QPointF(104, cy - 12));
  p.drawLine(QPointF(36, cy + 12), QPointF(104, cy + 12));
  p.setBrush(QColor(150, 158, 172));
  p.drawRect(QRectF(28, cy - 16, 10, 32));
  // Valves: intake open in stroke 1, exhaust in stroke 4.
  const qreal intake = stroke == 0 ? 5 : 0, exhaust = stroke == 3 ? 5 : 0;
  p.setPen(QPen(QColor(110, 170, 240), 2));
  p.drawLine(QPointF(30 + intake, cy - 20), QPointF(38 + intake, cy - 8));
  p.setPen(QPen(QColor(230, 110, 80), 2));
  p.drawLine(QPointF(30 + exhaust, cy + 20), QPointF(38 + exhaust, cy + 8));
  // The spark at the start of the power stroke.
  if (stroke == 2 && degrees % 180 < 40) {
    p.setPen(QPen(QColor(255, 240, 120), 2));
    for (int i = 0; i < 6; ++i) {
      const qreal s = qDegreesToRadians(60.0 * i);
      p.drawLine(QPointF(44, cy), QPointF(44 + 7 * std::cos(s), cy + 7 * std::sin(s)));
    }
  }
  // Piston, rod and crank.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(210, 214, 220));
  p.drawRect(QRectF(crown, cy - 11, 22, 22));
  p.setPen(QPen(QColor(230, 232, 236), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(pin_x, cy), crank_pin);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(120, 128, 140));
  p.drawEllipse(QPointF(cx, cy), 17, 17);
  p.setBrush(kAmber);
  p.drawEllipse(crank_pin, 4, 4);
  // The turning direction.
  p.setPen(QPen(QColor(200, 206, 216), 1.5));
  p.drawArc(QRectF(cx - 23, cy - 23, 46, 46), 30 * 16, 120 * 16);
  p.setFont(Font(11));
  p.setPen(QColor(216, 224, 240));
  p.drawText(QRectF(150, 26, 50, 32), Qt::AlignCenter, QString::fromUtf8("1,5 л"));
  return image;
}

}  // namespace

int DrawPhotosAndAnimation(const QString& manual_dir) {
  const QString dir = manual_dir + "/pages/img/pads";
  // On failure the function returns at once with 1; a single failed write below also gives 1.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "draw_pictures: cannot make %s\n", qPrintable(dir));
    return 1;
  }
  int failures = 0;
  for (int step = 1; step <= kSteps; ++step) {
    const QImage photo = Photo(step);
    failures += !Save(photo, QString("%1/step%2.jpg").arg(dir).arg(step));
    // The thumbnail: the middle of the photo above its caption.
    const QImage square = photo.copy((kPhotoW - 360) / 2, 10, 360, 360);
    failures += !Save(square.scaled(kThumb, kThumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                      QString("%1/thumb%2.jpg").arg(dir).arg(step));
  }
  // Four strip arrows: previous and next, each in an active and an end state.
  failures += !WriteGif(dir + "/prev.gif", StripArrow(false, true));
  failures += !WriteGif(dir + "/prev_end.gif", StripArrow(false, false));
  failures += !WriteGif(dir + "/next.gif", StripArrow(true, true));
  failures += !WriteGif(dir + "/next_end.gif", StripArrow(true, false));
  std::vector<QImage> frames;
  // 24 frames, 0° to 690° in 30° steps: six frames for each of the four strokes.
  for (int degrees = 0; degrees < 720; degrees += 30) frames.push_back(EngineFrame(degrees));
  // Written to pages/img, the parent folder that mkpath created along with pads.
  failures += !WriteAnimatedGif(manual_dir + "/pages/img/engine.gif", frames, 12);
  // The number of failed writes, at most 17: six photos, six thumbnails, four arrows and the
  // animation.
  return failures;
}
