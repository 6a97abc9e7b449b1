/*
 * Draws the wiring chapter's seven diagram sheets as PNG files and a 16×16 BMP tree icon, painting
 * with QPainter on in-memory images. Each sheet function builds one Diagram on the stack. Its
 * constructor paints the grid, the title band and the footer note. The caller then places parts,
 * pins, wires, fuses, lamps, machines and notes at absolute pixel coordinates, and the destructor
 * ends painting and saves the file. Failed saves are counted in a static counter shared by all
 * sheets, and DrawWiringDiagrams adds the icon's result to it.
 */
#include "draw_wiring.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

// The line colour is the ink for outlines, text, wire casings, dots and ground symbols; the next
// four colours fill the title band, the grid lines, the sheet background and the part boxes.
const QColor kLine(25, 30, 45);
const QColor kBand(43, 58, 85);
const QColor kGrid(226, 232, 240);
const QColor kSheet(250, 251, 253);
const QColor kPart(255, 255, 255);
// Every sheet is 760×500 pixels, and all coordinates in the sheet functions assume this size.
const int kWidth = 760, kHeight = 500;

// Sizes are in pixels rather than points, so text keeps a fixed size against the pixel coordinates
// of the image.
QFont Font(int pixels, bool bold = false) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The wire colours of the manual's code: К красный, Ч чёрный, Б белый,
// Г голубой, Ж жёлтый, З зелёный, О оранжевый, Р розовый, С серый,
// Кч коричневый, Ф фиолетовый. A second letter group is the stripe.
QColor CodeColour(const QString& code) {
  // The two-letter brown code is tested before the switch, because the switch looks only at the
  // first character and would give it red.
  if (code == "Кч") return QColor(125, 78, 40);
  // An empty code yields a null QChar, value 0, which falls to the grey default, as does any
  // letter not listed.
  switch ((code.isEmpty() ? QChar() : code[0]).unicode()) {
    case 0x041A: return QColor(205, 35, 35);    // К
    case 0x0427: return QColor(35, 35, 35);     // Ч
    case 0x0411: return QColor(250, 250, 250);  // Б
    case 0x0413: return QColor(80, 165, 230);   // Г
    case 0x0416: return QColor(240, 205, 30);   // Ж
    case 0x0417: return QColor(40, 150, 65);    // З
    case 0x041E: return QColor(245, 130, 30);   // О
    case 0x0420: return QColor(245, 150, 180);  // Р
    case 0x0421: return QColor(150, 150, 155);  // С
    case 0x0424: return QColor(135, 70, 175);   // Ф
    default: return QColor(120, 120, 120);
  }
}

// A code split into its colours: a capital letter and the small one after it.
std::vector<QString> CodeParts(const QString& code) {
  // Example: "КБ" gives {"К", "Б"}, while "Кч" gives {"Кч"} because ч is lower case. A lower-case
  // letter at the very start becomes a part of its own, since there is nothing before it to join.
  std::vector<QString> parts;
  for (int i = 0; i < code.size(); ++i) {
    if (code[i].isLower() && !parts.empty()) parts.back() += code[i];
    else parts.push_back(QString(code[i]));
  }
  return parts;
}

// One diagram sheet: a faint grid, the title band, the parts and the wires.
// Written when the drawing function is done with it.
class Diagram {
 public:
  // The fixed frame is painted at once, so it lies beneath everything the caller draws afterwards;
  // the file path is dir/pages/img/file.
  Diagram(const QString& dir, const QString& file, int sheet, const QString& title)
      : image_(kWidth, kHeight, QImage::Format_RGB32), path_(dir + "/pages/img/" + file) {
    // The background is filled before the painter is attached, so antialiased grid lines blend
    // with it.
    image_.fill(kSheet);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(kGrid, 1));
    // Grid lines are 20 pixels apart and start at y 40, which keeps them clear of the 36-pixel
    // title band.
    for (int x = 0; x < kWidth; x += 20) p_.drawLine(x, 40, x, kHeight);
    for (int y = 40; y < kHeight; y += 20) p_.drawLine(0, y, kWidth, y);
    p_.fillRect(QRect(0, 0, kWidth, 36), kBand);
    p_.setPen(Qt::white);
    p_.setFont(Font(15, true));
    // The title gets the left 620 pixels of the band. The sheet label is right-aligned in the last
    // 140 pixels, leaving a 14-pixel margin.
    p_.drawText(QRect(14, 0, kWidth - 140, 36), Qt::AlignVCenter | Qt::AlignLeft, title);
    p_.setFont(Font(12));
    p_.drawText(QRect(kWidth - 140, 0, 126, 36), Qt::AlignVCenter | Qt::AlignRight,
                QString::fromUtf8("Заря-2110 · лист %1").arg(sheet));
    p_.setPen(QPen(kLine, 1));
    p_.setFont(Font(11));
    // The footer legend is written in the bottom 24 pixels, so drawings should stay above y 476.
    p_.drawText(QRect(14, kHeight - 24, kWidth - 28, 20), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("Цвета проводов обозначены буквами: К — красный, Ч — чёрный, Г — голубой, "
                                  "Ж — жёлтый, З — зелёный… (см. «Как читать схемы»)"));
  }
  // The painter must end before saving so that all drawing is finished on the image. The sheet is
  // therefore written only when its Diagram leaves scope at the end of the drawing function.
  ~Diagram() {
    p_.end();
    if (!image_.save(path_, "PNG")) {
      std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path_));
      // A failure is counted rather than thrown, so the remaining sheets are still drawn.
      ++failures;
    }
  }

  // A part: its designation in bold, its name under it.
  void Part(const QRectF& r, const QString& id, const QString& name) {
    // The box is filled, so it hides anything drawn earlier inside its rectangle; the sheet
    // functions draw parts before the wires that meet them.
    p_.setPen(QPen(kLine, 2));
    p_.setBrush(kPart);
    p_.drawRect(r);
    p_.setPen(kLine);
    p_.setFont(Font(13, true));
    // The designation sits 4 pixels below the top. The name starts 22 pixels down, centred and
    // wrapped inside the box, so a box needs room below that line for its name.
    p_.drawText(r.adjusted(6, 4, -6, 0), Qt::AlignTop | Qt::AlignLeft, id);
    p_.setFont(Font(11));
    p_.drawText(r.adjusted(6, 22, -6, -4), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, name);
  }
  // A terminal of a part, its number beside it (dx, dy: where the number goes).
  void Pin(QPointF at, const QString& number, QPointF offset = QPointF(4, -4)) {
    // The pin is a hollow 7-pixel circle. Its number is drawn with the baseline at at + offset, so
    // the default puts it above and to the right; negative x offsets move numbers left of pins on
    // a part's left edge.
    p_.setPen(QPen(kLine, 1.5));
    p_.setBrush(Qt::white);
    p_.drawEllipse(at, 3.5, 3.5);
    p_.setFont(Font(10));
    p_.drawText(at + offset, number);
  }
  // A wire through the points, in the colours of its code; the code is written
  // on its longest stretch.
  void Wire(const std::vector<QPointF>& points, const QString& code, qreal width = 4) {
    // Needs at least two points, because both front() and the longest-stretch search below read
    // past the first one.
    QPainterPath path(points.front());
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    p_.setBrush(Qt::NoBrush);
    // The path is drawn in three passes. A dark casing two pixels wider than the wire goes first,
    // the base colour on top of it, then the stripe colour as dashes. A code such as "КЧ"
    // therefore shows red with black flecks inside a dark outline.
    p_.setPen(QPen(kLine, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
    const std::vector<QString> parts = CodeParts(code);
    p_.setPen(QPen(CodeColour(parts.front()), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
    if (parts.size() > 1) {
      QPen stripe(CodeColour(parts[1]), width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
      // Qt dash lengths are in units of the pen width, so at width 4 this gives 6 pixels of stripe
      // and then 8 pixels of base colour. Only the second colour part is drawn; any third part has
      // no effect.
      stripe.setDashPattern({1.5, 2.0});
      p_.setPen(stripe);
      p_.drawPath(path);
    }
    // Holds the index of the end point of the longest segment and starts with the first segment.
    // Because the comparison is strict, a tie keeps the earlier segment. Example: for (70,330),
    // (70,260), (560,260) the segments measure 70 and 490, so longest becomes 2 and the label is
    // centred at (315,260).
    size_t longest = 1;
    for (size_t i = 1; i < points.size(); ++i)
      if (QLineF(points[i - 1], points[i]).length() > QLineF(points[longest - 1], points[longest]).length()) longest = i;
    const QPointF mid = (points[longest - 1] + points[longest]) / 2;
    p_.setFont(Font(10, true));
    // The label box is 28 by 16 pixels and hides the wire beneath it. The whole code is written
    // here, not its split parts.
    const QRectF box(mid.x() - 14, mid.y() - 8, 28, 16);
    p_.setPen(QPen(kLine, 1));
    p_.setBrush(Qt::white);
    p_.drawRoundedRect(box, 3, 3);
    p_.drawText(box, Qt::AlignCenter, code);
  }
  // Marks a junction where one wire branches from another. The dot is filled and larger than a
  // pin, so it reads over the wire casings.
  void Dot(QPointF at) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(kLine);
    p_.drawEllipse(at, 4.5, 4.5);
  }
  // The body: three shortening strokes under the point.
  void Ground(QPointF at) {
    p_.setPen(QPen(kLine, 2));
    p_.drawLine(at, at + QPointF(0, 10));
    // Three strokes 24, 16 and 8 pixels wide, at 10, 15 and 20 pixels below the point, hang from a
    // 10-pixel stem.
    for (int i = 0; i < 3; ++i) p_.drawLine(at + QPointF(-12 + i * 4, 10 + i * 5), at + QPointF(12 - i * 4, 10 + i * 5));
  }
  // A fuse across a wire running left to right, centred on at.
  void Fuse(QPointF at, const QString& id) {
    p_.setPen(QPen(kLine, 2));
    p_.setBrush(kPart);
    // The body is 36 by 14 pixels with a line through it. Wires meeting it end 18 pixels either
    // side of the centre: F9 at x 280 has wires ending at 262 and starting at 298.
    p_.drawRect(QRectF(at.x() - 18, at.y() - 7, 36, 14));
    p_.drawLine(at - QPointF(18, 0), at + QPointF(18, 0));
    p_.setFont(Font(11, true));
    p_.drawText(QRectF(at.x() - 20, at.y() - 26, 40, 16), Qt::AlignCenter, id);
  }
  // A lamp (a circle with a cross) or a machine (a circle with its letter).
  void Lamp(QPointF at, const QString& id) {
    // The radius is 14, so wires meeting a lamp stop 14 pixels from its centre, as at 446 and 474
    // around HL1 at x 460.
    Round(at, 14, id, QPointF(-14, -20));
    // Dividing the radius by the square root of two puts the cross's ends on the circle along its
    // diagonals.
    const qreal d = 14 / 1.41421356;
    p_.drawLine(at + QPointF(-d, -d), at + QPointF(d, d));
    p_.drawLine(at + QPointF(-d, d), at + QPointF(d, -d));
  }
  void Machine(QPointF at, qreal r, const QString& letter, const QString& id, const QString& name) {
    // The designation goes right of the circle, and the name below it in a wrapped box 150 pixels
    // wide, so a machine needs free space on its right.
    Round(at, r, id, QPointF(r + 8, -r + 10));
    // The letter size follows the radius and is truncated to whole pixels: r 40 gives 32, r 42
    // gives 33 and r 32 gives 25.
    p_.setFont(Font(static_cast<int>(r * 0.8), true));
    p_.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, letter);
    p_.setFont(Font(11));
    p_.drawText(QRectF(at.x() + r + 8, at.y() - r + 14, 150, 40), Qt::AlignLeft | Qt::TextWordWrap, name);
  }
  // A line of text, a note or the name of where a wire goes.
  void Note(QPointF at, const QString& text, int size = 11) {
    // Text is placed by its baseline at at, with no box and no wrapping, so a long note has to fit
    // the sheet by its coordinates.
    p_.setPen(kLine);
    p_.setFont(Font(size));
    p_.drawText(at, text);
  }

  // Shared by every Diagram and only ever incremented; DrawWiringDiagrams reads it after the
  // sheets have been written.
  static int failures;

 private:
  // The shared body of Lamp and Machine. It leaves the 2-pixel line-colour pen set, and the
  // caller's cross lines use that pen.
  void Round(QPointF at, qreal r, const QString& id, QPointF id_offset) {
    p_.setPen(QPen(kLine, 2));
    p_.setBrush(kPart);
    p_.drawEllipse(at, r, r);
    p_.setFont(Font(12, true));
    p_.drawText(at + id_offset, id);
  }

  // Declared before the painter. The painter is bound to it only in the constructor body and
  // released in the destructor before the save.
  QImage image_;
  QPainter p_;
  QString path_;
};

int Diagram::failures = 0;

using P = QPointF;
// Converts the UTF-8 literals that carry the Cyrillic labels into QString.
QString U(const char* s) { return QString::fromUtf8(s); }

// Sheet 1. Width 6 marks the heavy cables, and each branch off another wire gets a Dot at the
// fork, as at (70,260) where the ignition switch feed leaves the starter cable.
void Starting(const QString& dir) {
  Diagram d(dir, "wiring_starting.png", 1, U("Схема пуска двигателя"));
  d.Part(QRectF(30, 330, 150, 90), "GB1", U("Аккумуляторная батарея"));
  d.Pin(P(70, 330), "+");
  d.Pin(P(150, 420), U("−"), P(6, 14));
  d.Part(QRectF(220, 90, 150, 90), "SA1", U("Выключатель зажигания"));
  d.Pin(P(220, 130), "30", P(-20, -6));
  d.Pin(P(300, 90), "15", P(6, -6));
  d.Pin(P(370, 150), "50", P(4, -6));
  d.Part(QRectF(430, 100, 120, 80), "K1", U("Реле стартера"));
  d.Pin(P(430, 150), "86", P(-22, -6));
  d.Pin(P(460, 180), "85", P(6, 14));
  d.Pin(P(520, 180), "30", P(6, 14));
  d.Pin(P(550, 130), "87", P(4, -6));
  d.Part(QRectF(560, 220, 130, 70), "KM", U("Тяговое реле"));
  d.Pin(P(560, 260), "30", P(-22, -6));
  d.Pin(P(625, 220), "50", P(6, -6));
  d.Machine(P(625, 360), 40, "M", "M1", U("Стартер"));
  d.Wire({P(70, 330), P(70, 260), P(560, 260)}, U("К"), 6);
  d.Wire({P(70, 260), P(70, 130), P(220, 130)}, U("К"));
  d.Dot(P(70, 260));
  d.Wire({P(520, 260), P(520, 180)}, U("КБ"));
  d.Dot(P(520, 260));
  d.Wire({P(370, 150), P(430, 150)}, U("КЧ"));
  d.Wire({P(460, 180), P(460, 210)}, U("Ч"));
  d.Ground(P(460, 210));
  // The brown code stays a single colour with no stripe, because CodeParts keeps the small letter
  // with its capital.
  d.Wire({P(550, 130), P(625, 130), P(625, 220)}, U("Кч"));
  d.Wire({P(625, 290), P(625, 320)}, U("К"), 6);
  d.Wire({P(625, 400), P(625, 430)}, U("Ч"), 6);
  d.Ground(P(625, 430));
  d.Wire({P(150, 420), P(150, 440)}, U("Ч"), 6);
  d.Ground(P(150, 440));
  // This wire ends in free space; the note beside it names the sheet where the circuit continues.
  d.Wire({P(300, 90), P(300, 60), P(420, 60)}, U("ГК"));
  d.Note(P(428, 64), U("к системе зажигания (лист 3)"));
  d.Note(P(230, 330), U("Ключ в положении «СТАРТЕР»: контакт 50 включает реле K1,"));
  d.Note(P(230, 348), U("реле K1 — тяговое реле KM, тяговое реле — стартер M1."));
}

// Sheet 2 reuses the battery block and coordinates of sheet 1.
void Charging(const QString& dir) {
  Diagram d(dir, "wiring_charging.png", 2, U("Схема зарядки аккумуляторной батареи"));
  d.Part(QRectF(30, 330, 150, 90), "GB1", U("Аккумуляторная батарея"));
  d.Pin(P(70, 330), "+");
  d.Pin(P(150, 420), U("−"), P(6, 14));
  d.Part(QRectF(90, 90, 130, 80), "SA1", U("Выключатель зажигания"));
  d.Pin(P(130, 170), "30", P(6, 14));
  d.Pin(P(220, 130), "15", P(4, -6));
  d.Part(QRectF(360, 80, 200, 100), "P1", U("Комбинация приборов"));
  d.Lamp(P(460, 140), "HL1");
  d.Pin(P(360, 140), "4", P(-12, -6));
  d.Pin(P(560, 140), "12", P(4, -6));
  d.Machine(P(600, 340), 45, "G", "G1", U("Генератор"));
  d.Pin(P(555, 340), "B+", P(-26, -6));
  d.Pin(P(600, 295), "D+", P(6, -4));
  // Of this wire's four segments, the 440-pixel run along y 260 is the longest, so the label is
  // placed there.
  d.Wire({P(70, 330), P(70, 260), P(510, 260), P(510, 340), P(555, 340)}, U("К"), 6);
  d.Wire({P(70, 260), P(70, 210), P(130, 210), P(130, 170)}, U("К"));
  d.Dot(P(70, 260));
  d.Wire({P(220, 130), P(262, 130)}, U("ГК"));
  d.Fuse(P(280, 130), "F9");
  d.Wire({P(298, 130), P(360, 130), P(360, 140)}, U("ГК"));
  // The lamp splits the feed into two thin wires that end 14 pixels either side of its centre at x
  // 460.
  d.Wire({P(360, 140), P(446, 140)}, U("ГК"), 2);
  d.Wire({P(474, 140), P(560, 140)}, U("Б"), 2);
  d.Wire({P(560, 140), P(600, 140), P(600, 295)}, U("Б"));
  d.Wire({P(600, 385), P(600, 420)}, U("Ч"), 6);
  d.Ground(P(600, 420));
  d.Wire({P(150, 420), P(150, 440)}, U("Ч"), 6);
  d.Ground(P(150, 440));
  d.Note(P(220, 310), U("HL1 горит при включённом зажигании и гаснет после пуска:"));
  d.Note(P(220, 328), U("напряжение на D+ сравнивается с напряжением цепи 15."));
  d.Note(P(220, 356), U("Напряжение на B+ при 3000 об/мин: 13,6–14,6 В."));
}

// Sheet 3. The pins with empty numbers on BR1 mark terminals that have no label.
void Ignition(const QString& dir) {
  Diagram d(dir, "wiring_ignition.png", 3, U("Система зажигания"));
  d.Part(QRectF(40, 120, 170, 250), "A1", U("Контроллер системы управления двигателем"));
  d.Pin(P(210, 190), "1", P(4, -6));
  d.Pin(P(210, 240), "2", P(4, -6));
  d.Pin(P(210, 320), "48", P(4, -6));
  d.Pin(P(210, 345), "49", P(4, 16));
  d.Pin(P(125, 120), "27", P(6, -6));
  d.Pin(P(125, 370), "19", P(6, 14));
  d.Part(QRectF(330, 150, 150, 120), "T1", U("Модуль зажигания"));
  d.Pin(P(330, 190), "A", P(-14, -6));
  d.Pin(P(330, 240), "B", P(-14, -6));
  d.Pin(P(405, 150), "15", P(6, -6));
  d.Pin(P(430, 270), "31", P(6, 14));
  d.Part(QRectF(320, 330, 150, 70), "BR1", U("Датчик положения коленвала"));
  d.Pin(P(320, 355), "", P(0, 0));
  d.Pin(P(320, 380), "", P(0, 0));
  // Four plug boxes are stacked 55 pixels apart at y 120, 175, 230 and 285. Each is 36 pixels tall
  // and centred on its y, and the leads below end at these same heights.
  for (int i = 0; i < 4; ++i) {
    const qreal y = 120 + i * 55;
    d.Part(QRectF(620, y - 18, 90, 36), QString("FE%1").arg(i + 1), "");
    d.Note(P(668, y + 6), U("свеча"), 10);
  }
  // Each lead leaves T1's right edge at x 480 at its own height. Leads bend at x 560 or 580, and
  // leads sharing a bend column use vertical runs that do not overlap.
  d.Wire({P(480, 170), P(560, 170), P(560, 120), P(620, 120)}, U("С"), 3);
  d.Wire({P(480, 200), P(580, 200), P(580, 175), P(620, 175)}, U("С"), 3);
  d.Wire({P(480, 230), P(580, 230), P(580, 285), P(620, 285)}, U("С"), 3);
  d.Wire({P(480, 255), P(560, 255), P(560, 230), P(620, 230)}, U("С"), 3);
  d.Wire({P(210, 190), P(330, 190)}, U("ЖЧ"));
  d.Wire({P(210, 240), P(330, 240)}, U("ЖЗ"));
  d.Wire({P(210, 320), P(280, 320), P(280, 355), P(320, 355)}, U("Р"));
  d.Wire({P(210, 345), P(260, 345), P(260, 380), P(320, 380)}, U("Г"));
  d.Wire({P(40, 70), P(200, 70)}, U("ГК"));
  d.Fuse(P(218, 70), "F6");
  d.Wire({P(236, 70), P(405, 70), P(405, 150)}, U("ГК"));
  // This feed to A1 branches off before the fuse F6, while T1's feed is taken after it.
  d.Wire({P(125, 70), P(125, 120)}, U("ГК"));
  d.Dot(P(125, 70));
  d.Note(P(40, 60), U("цепь 15 (лист 1)"));
  d.Wire({P(430, 270), P(430, 300)}, U("Ч"));
  d.Ground(P(430, 300));
  d.Wire({P(125, 370), P(125, 420)}, U("Ч"));
  d.Ground(P(125, 420));
  d.Note(P(500, 440), U("Высоковольтные провода: 1–4 и 2–3 цилиндры"), 10);
}

// Sheet 4. The low-beam feed forks at the dot (250,130) into two branches, each through its own
// fuse, one per headlamp.
void Lighting(const QString& dir) {
  Diagram d(dir, "wiring_lighting.png", 4, U("Наружное освещение: фары"));
  d.Part(QRectF(40, 90, 170, 140), "SA2", U("Переключатель наружного освещения"));
  d.Pin(P(125, 90), "30", P(6, -6));
  d.Pin(P(210, 130), "56b", P(4, -6));
  d.Pin(P(210, 200), "56a", P(4, -6));
  d.Part(QRectF(560, 70, 90, 150), "EL1", U("Фара левая"));
  d.Part(QRectF(560, 250, 90, 150), "EL2", U("Фара правая"));
  d.Wire({P(210, 130), P(250, 130)}, U("Ж"));
  d.Wire({P(250, 130), P(250, 110), P(292, 110)}, U("Ж"));
  d.Fuse(P(310, 110), "F5");
  d.Wire({P(328, 110), P(591, 110)}, U("Ж"));
  d.Wire({P(250, 130), P(250, 290), P(292, 290)}, U("Ж"));
  d.Dot(P(250, 130));
  d.Fuse(P(310, 290), "F6");
  d.Wire({P(328, 290), P(591, 290)}, U("Ж"));
  d.Wire({P(210, 200), P(270, 200), P(270, 180), P(292, 180)}, U("З"));
  d.Fuse(P(310, 180), "F7");
  d.Wire({P(328, 180), P(591, 180)}, U("З"));
  d.Wire({P(470, 180), P(470, 360), P(591, 360)}, U("З"));
  d.Dot(P(470, 180));
  // Four lamps sit at x 605, two in each headlamp box. Each lamp's right side at x 619 is wired to
  // the common return at x 700, which goes to ground at its foot.
  for (qreal y : {110.0, 180.0, 290.0, 360.0}) {
    d.Lamp(P(605, y), "");
    d.Wire({P(619, y), P(700, y)}, U("Ч"), 3);
  }
  d.Note(P(566, 140), U("ближний"), 10);
  d.Note(P(566, 210), U("дальний"), 10);
  d.Note(P(566, 320), U("ближний"), 10);
  d.Note(P(566, 390), U("дальний"), 10);
  d.Wire({P(700, 110), P(700, 420)}, U("Ч"), 3);
  d.Ground(P(700, 420));
  d.Wire({P(125, 90), P(125, 60), P(250, 60)}, U("КБ"));
  d.Note(P(258, 64), U("от реле зажигания (цепь 15)"));
  d.Note(P(40, 280), U("F5, F6 — ближний свет, F7 — дальний свет;"));
  d.Note(P(40, 298), U("контрольная лампа дальнего света — в P1."));
}

// Sheet 5.
void Signals(const QString& dir) {
  Diagram d(dir, "wiring_signals.png", 5, U("Указатели поворота и аварийная сигнализация"));
  d.Part(QRectF(60, 190, 130, 80), "K2", U("Реле-прерыватель"));
  d.Pin(P(125, 190), "49", P(6, -6));
  d.Pin(P(190, 240), "49a", P(4, -6));
  d.Pin(P(125, 270), "31", P(6, 14));
  d.Part(QRectF(250, 70, 170, 80), "SA3", U("Выключатель аварийной сигнализации"));
  d.Pin(P(250, 110), "15", P(-18, -6));
  d.Pin(P(335, 150), "49", P(6, 14));
  d.Part(QRectF(280, 300, 150, 90), "SA4", U("Переключатель указателей поворота"));
  d.Pin(P(280, 345), "49a", P(-30, -6));
  d.Pin(P(430, 320), "L", P(4, -6));
  d.Pin(P(430, 370), "R", P(4, -6));
  d.Wire({P(40, 110), P(152, 110)}, U("ОЧ"));
  d.Fuse(P(170, 110), "F1");
  d.Wire({P(188, 110), P(250, 110)}, U("ОЧ"));
  d.Note(P(40, 100), U("цепь 15"));
  d.Wire({P(335, 150), P(335, 170), P(125, 170), P(125, 190)}, U("ГК"));
  d.Wire({P(190, 240), P(230, 240), P(230, 345), P(280, 345)}, U("СЧ"));
  d.Wire({P(125, 270), P(125, 300)}, U("Ч"));
  d.Ground(P(125, 300));
  // Lamp heights per side: the left lamps HL3–HL5 are at 120, 170 and 220 on the bus at x 530, and
  // the right lamps HL6–HL8 are at 300, 350 and 400 on the bus at x 550.
  const qreal left[] = {120, 170, 220}, right[] = {300, 350, 400};
  const QString names[] = {U("передний"), U("боковой"), U("задний")};
  d.Wire({P(430, 320), P(530, 320), P(530, 120), P(611, 120)}, U("ГЧ"));
  d.Wire({P(430, 370), P(550, 370), P(550, 300), P(611, 300)}, U("ГК"));
  // The first lamp on each side is fed by the wire from SA4. For i above 0, a branch runs down the
  // bus from the previous lamp's height, with a dot at the fork.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      d.Wire({P(530, left[i - 1]), P(530, left[i]), P(611, left[i])}, U("ГЧ"), 3);
      d.Dot(P(530, left[i - 1]));
      d.Wire({P(550, right[i - 1]), P(550, right[i]), P(611, right[i])}, U("ГК"), 3);
      d.Dot(P(550, right[i - 1]));
    }
    d.Lamp(P(625, left[i]), QString("HL%1").arg(3 + i));
    d.Lamp(P(625, right[i]), QString("HL%1").arg(6 + i));
    d.Note(P(645, left[i] - 16), names[i], 10);
    d.Note(P(645, right[i] - 16), names[i], 10);
    d.Wire({P(639, left[i]), P(720, left[i])}, U("Ч"), 3);
    d.Wire({P(639, right[i]), P(720, right[i])}, U("Ч"), 3);
  }
  d.Wire({P(720, 120), P(720, 430)}, U("Ч"), 3);
  d.Ground(P(720, 430));
  d.Note(P(40, 420), U("SA3 нажат: реле K2 питается от цепи 30 и мигают все шесть ламп."));
}

// Sheet 6. Both motors are grounded at their lower edge, which is the centre y plus the radius.
void Wipers(const QString& dir) {
  Diagram d(dir, "wiring_wipers.png", 6, U("Стеклоочиститель и омыватель"));
  d.Part(QRectF(40, 100, 170, 180), "SA5", U("Подрулевой переключатель очистителя"));
  d.Pin(P(125, 100), "53a", P(6, -6));
  d.Pin(P(210, 140), "53", P(4, -6));
  d.Pin(P(210, 180), "53b", P(4, -6));
  d.Pin(P(210, 220), "53e", P(4, -6));
  d.Pin(P(210, 255), "W", P(4, -6));
  d.Wire({P(40, 60), P(92, 60)}, U("КБ"));
  d.Fuse(P(110, 60), "F2");
  d.Wire({P(128, 60), P(125, 60), P(125, 100)}, U("КБ"));
  d.Machine(P(560, 180), 42, "M", "M2", U("Моторедуктор очистителя"));
  d.Pin(P(518, 160), "53", P(-24, -6));
  d.Pin(P(518, 200), "53b", P(-34, 14));
  d.Pin(P(560, 138), "31b", P(6, -6));
  d.Wire({P(210, 140), P(470, 140), P(470, 160), P(518, 160)}, U("Г"));
  d.Wire({P(210, 180), P(490, 180), P(490, 200), P(518, 200)}, U("ГЧ"));
  // This return runs from the top of M2 around to SA5's lower pin; its "СЧ" code draws grey with
  // black dashes.
  d.Wire({P(560, 138), P(560, 80), P(260, 80), P(260, 220), P(210, 220)}, U("СЧ"));
  d.Wire({P(560, 222), P(560, 260)}, U("Ч"));
  d.Ground(P(560, 260));
  d.Machine(P(560, 370), 32, "M", "M3", U("Насос омывателя"));
  d.Wire({P(210, 255), P(300, 255), P(300, 370), P(528, 370)}, U("ЖЧ"));
  d.Wire({P(560, 402), P(560, 425)}, U("Ч"));
  d.Ground(P(560, 425));
  d.Note(P(40, 320), U("31b — концевой выключатель: щётки доходят"));
  d.Note(P(40, 338), U("до нижнего положения и после выключения."));
}

// Sheet 7.
void Fan(const QString& dir) {
  Diagram d(dir, "wiring_fan.png", 7, U("Электровентилятор системы охлаждения"));
  d.Part(QRectF(40, 200, 170, 130), "A1", U("Контроллер системы управления двигателем"));
  d.Pin(P(210, 260), "61", P(4, -6));
  d.Pin(P(125, 330), "44", P(6, 14));
  d.Part(QRectF(60, 390, 140, 60), "BK1", U("Датчик температуры ОЖ"));
  d.Part(QRectF(330, 150, 130, 100), "K3", U("Реле электровентилятора"));
  d.Pin(P(330, 175), "86", P(-22, -6));
  d.Pin(P(330, 225), "85", P(-22, 16));
  d.Pin(P(420, 150), "30", P(6, -6));
  d.Pin(P(460, 225), "87", P(4, -6));
  d.Wire({P(40, 70), P(282, 70)}, U("К"));
  d.Fuse(P(300, 70), "F3");
  d.Wire({P(318, 70), P(420, 70), P(420, 150)}, U("К"));
  d.Note(P(40, 60), U("цепь 30 (+ батареи)"));
  // The relay coil feed branches off at x 250, ahead of the fuse F3 centred at x 300, so the fuse
  // protects only the relay's contact side.
  d.Wire({P(250, 70), P(250, 175), P(330, 175)}, U("КБ"));
  d.Dot(P(250, 70));
  d.Wire({P(210, 260), P(280, 260), P(280, 225), P(330, 225)}, U("ЗК"));
  d.Wire({P(125, 330), P(125, 390)}, U("ЖЗ"));
  d.Machine(P(600, 320), 40, "M", "M4", U("Электровентилятор"));
  d.Wire({P(460, 225), P(600, 225), P(600, 280)}, U("КЧ"), 5);
  d.Wire({P(600, 360), P(600, 400)}, U("Ч"), 5);
  d.Ground(P(600, 400));
  d.Note(P(240, 420), U("Включение при 105 °C, выключение при 100 °C."));
}

// The wiring chapter's tree icon: a plug with its cord.
bool Icon(const QString& dir) {
  // Drawn at 16×16 in RGB32, then converted to 24-bit RGB888 for the BMP.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives in its own block, so it is destroyed, and painting ends, before the image
    // is converted and saved.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(205, 35, 35), 2));
    p.drawLine(QPointF(2, 14), QPointF(6, 10));
    p.setPen(kLine);
    p.setBrush(QColor(80, 165, 230));
    p.drawRect(QRectF(5, 5, 6, 6));
    p.setPen(QPen(kLine, 1.5));
    p.drawLine(QPointF(10, 6), QPointF(13, 3));
    p.drawLine(QPointF(11, 9), QPointF(14, 6));
  }
  const QString path = dir + "/icons/wiring.bmp";
  if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
  std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

// Each sheet function writes its file when its Diagram goes out of scope, so all seven sheets have
// been attempted once the loop ends. The result is the count of failed sheet saves in
// Diagram::failures, plus one if the icon failed.
int DrawWiringDiagrams(const QString& manual_dir) {
  for (auto draw : {Starting, Charging, Ignition, Lighting, Signals, Wipers, Fan}) draw(manual_dir);
  return Diagram::failures + (Icon(manual_dir) ? 0 : 1);
}
