// Writes the demo's Flash animation: the crank mechanism of the Заря-2110
// engine turning twice (48 frames at 16 frames a second). The crankshaft
// turns, the connecting rod swings, the piston runs up and down in its
// cylinder, and a spark flashes at the top of the second turn. On its last
// frame the movie raises one fscommand, which opens the compression test page
// in the window's page view.
//
//   draw_movie OUT.swf
//
// Sizes below are in pixels of the 480 × 360 stage; the movie holds twips.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/FileSystem.h"
#include "elements/SwfWriter.h"

namespace remont {
namespace {

constexpr int kTwips = 20;
constexpr int kFrames = 48;
constexpr int kFramesPerTurn = 24;
constexpr double kCrankX = 240, kCrankY = 290;  // the crankshaft's axis
constexpr double kCrankRadius = 40;             // axis to crank pin
constexpr double kRodLength = 120;              // piston pin to crank pin

enum EShape : uint16_t { kBlock = 1, kCrank, kRod, kPiston, kSpark, kCase };
enum EDepth : uint16_t { kDepthCase = 1, kDepthCrank, kDepthRod, kDepthPiston, kDepthBlock, kDepthSpark };

int32_t T(double px) { return static_cast<int32_t>(std::lround(px * kTwips)); }
RSwfPoint P(double x, double y) { return {T(x), T(y)}; }

RSwfContour Polygon(const std::vector<RSwfPoint>& points) {
  RSwfContour c{points.front(), {}};
  for (size_t i = 1; i <= points.size(); ++i) c.segments.push_back({false, {}, points[i % points.size()]});
  return c;
}

RSwfContour Box(double x0, double y0, double x1, double y1) {
  return Polygon({P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)});
}

// A circle of eight quadratic arcs, clockwise.
RSwfContour Circle(double cx, double cy, double r) {
  const double step = std::numbers::pi / 4;
  const double reach = r / std::cos(step / 2);
  RSwfContour c{P(cx + r, cy), {}};
  for (int k = 1; k <= 8; ++k) {
    const double mid = (k - 0.5) * step, end = k * step;
    c.segments.push_back({true, P(cx + reach * std::cos(mid), cy + reach * std::sin(mid)),
                          P(cx + r * std::cos(end), cy + r * std::sin(end))});
  }
  c.segments.back().to = c.start;  // closed exactly, whatever the rounding
  return c;
}

RSwfFillStyle Solid(RSwfColor c) {
  RSwfFillStyle f;
  f.color = c;
  return f;
}

// A gradient across (or, radial, out from the centre of) the box.
RSwfFillStyle Gradient(ESwfFill kind, double x0, double y0, double x1, double y1,
                       std::vector<RSwfGradientStop> stops) {
  RSwfFillStyle f;
  f.kind = kind;
  f.matrix = {T(x1 - x0) / 32768.0, 0, 0, T(y1 - y0) / 32768.0, T((x0 + x1) / 2), T((y0 + y1) / 2)};
  f.stops = std::move(stops);
  return f;
}

constexpr RSwfColor kInk{40, 44, 52, 255};
constexpr RSwfColor kIron{118, 124, 136, 255};
constexpr RSwfColor kSteel{160, 168, 182, 255};
constexpr RSwfColor kLight{232, 235, 240, 255};

RSwfShapeDraft Shape(RSwfRect bounds) {
  RSwfShapeDraft d;
  d.bounds = bounds;
  d.lines = {{30, kInk}};
  return d;
}

// The cylinder walls and head with the spark plug, fixed.
RSwfShapeDraft Block() {
  RSwfShapeDraft d = Shape({T(130), T(350), T(0), T(240)});
  d.fills = {Gradient(ESwfFill::Linear, 130, 0, 350, 240, {{0, kSteel}, {128, kIron}, {255, kSteel}}), Solid(kLight),
             Solid({196, 120, 40, 255})};
  d.outlines = {{1, 1, Box(150, 60, 190, 236)},
                {1, 1, Box(290, 60, 330, 236)},
                {1, 1, Box(140, 34, 340, 60)},
                {2, 1, Box(230, 8, 250, 34)},  // the plug's insulator
                {3, 1, Box(236, 34, 244, 44)}};
  return d;
}

// The crankcase and an arrow that shows which way the crank turns, fixed.
RSwfShapeDraft Crankcase() {
  RSwfShapeDraft d = Shape({T(150), T(330), T(200), T(360)});
  d.fills = {Solid({225, 220, 206, 255}), Solid(kInk)};
  d.outlines = {{1, 1, Circle(kCrankX, kCrankY, 66)}};
  // An arc over the upper right of the case, clockwise, ending in a head.
  RSwfContour arc{P(kCrankX + 22, kCrankY - 58), {}};
  arc.segments.push_back({true, P(kCrankX + 62, kCrankY - 62), P(kCrankX + 60, kCrankY - 22)});
  d.outlines.push_back({0, 1, arc});
  d.outlines.push_back(
      {2, 0, Polygon({P(kCrankX + 53, kCrankY - 26), P(kCrankX + 67, kCrankY - 26), P(kCrankX + 60, kCrankY - 14)})});
  return d;
}

// The crank about its axis at the origin, its pin straight up.
RSwfShapeDraft Crank() {
  RSwfShapeDraft d = Shape({T(-52), T(52), T(-52), T(52)});
  d.fills = {Gradient(ESwfFill::Radial, -52, -52, 52, 52, {{0, kLight}, {160, kSteel}, {255, kIron}}), Solid(kIron),
             Solid(kLight)};
  // The web from the pin down to the counterweight, a half disc below the axis.
  RSwfContour web{P(-14, -kCrankRadius), {}};
  web.segments = {{false, {}, P(14, -kCrankRadius)},
                  {false, {}, P(18, 0)},
                  {false, {}, P(50, 8)},
                  {true, P(44, 50), P(0, 52)},
                  {true, P(-44, 50), P(-50, 8)},
                  {false, {}, P(-18, 0)},
                  {false, {}, P(-14, -kCrankRadius)}};
  d.outlines = {{1, 1, web}, {2, 1, Circle(0, 0, 14)}, {3, 1, Circle(0, -kCrankRadius, 10)}};
  return d;
}

// The connecting rod from its small eye at the origin down to its big eye.
RSwfShapeDraft Rod() {
  RSwfShapeDraft d = Shape({T(-20), T(20), T(-14), T(kRodLength + 20)});
  d.fills = {Gradient(ESwfFill::Linear, -12, 0, 12, kRodLength, {{0, kIron}, {128, kLight}, {255, kIron}}), Solid(kIron)};
  d.outlines = {{1, 1, Polygon({P(-7, 0), P(7, 0), P(11, kRodLength), P(-11, kRodLength)})},
                {1, 1, Circle(0, 0, 12)},
                {1, 1, Circle(0, kRodLength, 17)},
                {2, 1, Circle(0, 0, 6)},
                {2, 1, Circle(0, kRodLength, 9)}};
  return d;
}

// The piston about its pin: crown 35 above, skirt 25 below, three rings.
RSwfShapeDraft Piston() {
  RSwfShapeDraft d = Shape({T(-48), T(48), T(-35), T(25)});
  d.fills = {Gradient(ESwfFill::Linear, -48, -35, 48, 25, {{0, kIron}, {110, kLight}, {255, kIron}}), Solid(kIron)};
  d.outlines = {{1, 1, Box(-48, -35, 48, 25)}, {2, 1, Circle(0, 0, 9)}};
  for (double y : {-29.0, -24.0, -19.0}) d.outlines.push_back({0, 1, {P(-48, y), {{false, {}, P(48, y)}}}});
  return d;
}

// The spark: a star, yellow at the heart and fading out.
RSwfShapeDraft Spark() {
  RSwfShapeDraft d = Shape({T(-26), T(26), T(-26), T(26)});
  d.lines.clear();
  d.fills = {Gradient(ESwfFill::Radial, -26, -26, 26, 26,
                      {{0, {255, 255, 200, 255}}, {90, {255, 200, 40, 255}}, {255, {255, 90, 0, 0}}})};
  std::vector<RSwfPoint> star;
  for (int k = 0; k < 16; ++k) {
    const double a = k * std::numbers::pi / 8, r = k % 2 ? 9 : 26;
    star.push_back(P(r * std::sin(a), -r * std::cos(a)));
  }
  d.outlines = {{1, 0, Polygon(star)}};
  return d;
}

RSwfMatrix Rotation(double angle, double x, double y) {
  return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), T(x), T(y)};
}

RSwfDisplayOp Place(uint16_t depth, uint16_t shape, RSwfMatrix m) {
  RSwfDisplayOp op;
  op.depth = depth;
  op.character = shape;
  op.matrix = m;
  return op;
}

RSwfDisplayOp Move(uint16_t depth, RSwfMatrix m) {
  RSwfDisplayOp op;
  op.depth = depth;
  op.move = true;
  op.matrix = m;
  return op;
}

std::string Movie() {
  TSwfWriter w({0, T(480), 0, T(360)}, 16);
  w.SetBackgroundColor({242, 239, 230, 255});
  w.DefineShape(kCase, Crankcase());
  w.DefineShape(kBlock, Block());
  w.DefineShape(kCrank, Crank());
  w.DefineShape(kRod, Rod());
  w.DefineShape(kPiston, Piston());
  w.DefineShape(kSpark, Spark());
  w.PlaceObject2(Place(kDepthCase, kCase, {}));
  w.PlaceObject2(Place(kDepthBlock, kBlock, {}));
  for (int f = 0; f < kFrames; ++f) {
    // Crank angle from the top, clockwise; the piston pin over the axis.
    const double angle = 2 * std::numbers::pi * f / kFramesPerTurn;
    const double pin_x = kCrankX + kCrankRadius * std::sin(angle), pin_y = kCrankY - kCrankRadius * std::cos(angle);
    const double piston_y = pin_y - std::sqrt(kRodLength * kRodLength - std::pow(pin_x - kCrankX, 2));
    const double swing = std::atan2(kCrankX - pin_x, pin_y - piston_y);
    const RSwfMatrix crank = Rotation(angle, kCrankX, kCrankY);
    const RSwfMatrix rod = Rotation(swing, kCrankX, piston_y);
    const RSwfMatrix piston = Rotation(0, kCrankX, piston_y);
    if (f == 0) {
      w.PlaceObject2(Place(kDepthCrank, kCrank, crank));
      w.PlaceObject2(Place(kDepthRod, kRod, rod));
      w.PlaceObject2(Place(kDepthPiston, kPiston, piston));
    } else {
      w.PlaceObject2(Move(kDepthCrank, crank));
      w.PlaceObject2(Move(kDepthRod, rod));
      w.PlaceObject2(Move(kDepthPiston, piston));
    }
    // The spark at the top of the second turn, fading over four frames.
    const int since_spark = f - kFramesPerTurn;
    if (since_spark >= 0 && since_spark < 4) {
      RSwfDisplayOp spark = since_spark == 0 ? Place(kDepthSpark, kSpark, Rotation(0, 240, 66)) : Move(kDepthSpark, {});
      spark.matrix = Rotation(since_spark * 0.3, 240, 66);
      RSwfColorTransform fade;
      fade.mult[3] = static_cast<int16_t>(256 - 64 * since_spark);
      spark.color_transform = fade;
      w.PlaceObject2(spark);
    } else if (since_spark == 4) {
      w.RemoveObject2(kDepthSpark);
    }
    if (f == kFrames - 1) w.FsCommand("html_load", "html_Note*pages/engine/compression.htm");
    w.ShowFrame();
  }
  return w.Finish(true);
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_movie OUT.swf\n");
    return 2;
  }
  if (!remont::WriteFileBytes(argv[1], remont::Movie())) {
    std::fprintf(stderr, "draw_movie: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
