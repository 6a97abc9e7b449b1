// The movie reader: header (plain and deflated, refused signatures), the tag
// walk into frames, fscommand calls, shapes and their outlines, the display
// list, and movies cut short. Movies are written with TSwfWriter, records
// that it does not write by hand with TSwfBitWriter.
#include "elements/SwfMovie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/Cp1251.h"
#include "elements/SwfWriter.h"

namespace remont {
namespace {

// Fields run xmin, xmax, ymin, ymax, as the header test compares them.
constexpr RSwfRect kStage{0, 8000, 0, 6000};
constexpr RSwfColor kRed{200, 30, 30, 255};
// Alpha 128 shows whether alpha survives a read; only shape version 3 keeps it.
constexpr RSwfColor kBlue{20, 40, 220, 128};

RSwfContour Polygon(std::vector<RSwfPoint> points) {
  // The last segment wraps to the first point through i % size, so 4 points give 4 straight edges
  // back to the start; points must not be empty.
  RSwfContour c{points.front(), {}};
  for (size_t i = 1; i <= points.size(); ++i) c.segments.push_back({false, {}, points[i % points.size()]});
  return c;
}

RSwfFillStyle Solid(RSwfColor c) {
  RSwfFillStyle f;
  f.color = c;
  return f;
}

// One filled square (clockwise on the screen) with a line round it.
RSwfShapeDraft Square(int32_t x, int32_t y, int32_t side, RSwfColor colour) {
  RSwfShapeDraft d;
  d.bounds = {x, x + side, y, y + side};
  d.fills = {Solid(colour)};
  d.lines = {{40, {0, 0, 0, 255}}};
  d.outlines = {{1, 1, Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}})}};
  return d;
}

// With no character and move true the op changes whatever sits at that depth.
RSwfDisplayOp Place(uint16_t depth, std::optional<uint16_t> character, bool move,
                    std::optional<RSwfMatrix> matrix = std::nullopt) {
  RSwfDisplayOp op;
  op.depth = depth;
  op.character = character;
  op.move = move;
  op.matrix = matrix;
  return op;
}

RSwfMatrix Translate(int32_t x, int32_t y) {
  RSwfMatrix m;
  m.tx = x;
  m.ty = y;
  return m;
}

RSwfMovie Read(const std::string& bytes) {
  RSwfMovie movie;
  // EXPECT rather than ASSERT, so a failed read still hands back what was read.
  EXPECT_EQ(ReadSwfMovie(bytes, movie), ESwfRead::Ok);
  return movie;
}

// Every command of the movie, "frame:command*arguments".
std::vector<std::string> Commands(const RSwfMovie& movie) {
  std::vector<std::string> out;
  for (size_t f = 0; f < movie.frames.size(); ++f)
    for (const RSwfFsCommand& c : movie.frames[f].commands)
      out.push_back(std::to_string(f) + ":" + c.command + "*" + c.arguments);
  return out;
}

// A movie with a bit of everything over three frames.
std::string SampleMovie(bool compressed) {
  // Frame 0 holds the background, the shape, two skipped tags, a placement and a command; frame 1
  // moves depth 1 and pushes a command; frame 2 removes it.
  TSwfWriter w(kStage, 24);
  w.SetBackgroundColor({240, 240, 230, 255});
  w.DefineShape(1, Square(0, 0, 1000, kRed));
  // 300 bytes exceed what the short tag header can hold, so the long length form is exercised.
  w.Tag(6, std::string(300, 'j'));   // a JPEG, skipped (long length)
  w.Tag(777, "xyz");                 // unknown, skipped
  w.PlaceObject2(Place(1, 1, false, Translate(500, 500)));
  w.FsCommand("html_load", "html_see*pages/a.htm");
  w.ShowFrame();
  w.PlaceObject2(Place(1, std::nullopt, true, Translate(900, 500)));
  // Written through another action form than FsCommand; both must come back alike.
  w.FsCommandPushed("form_show", "struct_flash.txt");
  w.ShowFrame();
  w.RemoveObject2(1);
  w.ShowFrame();
  return w.Finish(compressed);
}

TEST(SwfHeader, PlainAndDeflatedMoviesGiveTheSameHeader) {
  struct Case {
    bool compressed;
    uint8_t version;
    double rate;
    RSwfRect stage;
    int frames;
  };
  const Case cases[] = {
      {false, 6, 24, {0, 11000, 0, 8000}, 3},
      {true, 6, 24, {0, 11000, 0, 8000}, 3},
      {true, 8, 12.5, {-200, 4000, 100, 3000}, 1},
      {false, 4, 0.25, {0, 20, 0, 20}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.compressed) + " v" + std::to_string(c.version));
    TSwfWriter w(c.stage, c.rate, c.version);
    for (int i = 0; i < c.frames; ++i) w.ShowFrame();
    const std::string bytes = w.Finish(c.compressed);
    // Finish can be called again; the plain movie's size is what the header must report even for a
    // deflated one.
    const std::string plain = w.Finish(false);
    // The first three bytes tell plain from deflated.
    EXPECT_EQ(bytes.substr(0, 3), c.compressed ? "CWS" : "FWS");
    RSwfMovie movie;
    ASSERT_EQ(ReadSwfMovie(bytes, movie), ESwfRead::Ok);
    EXPECT_EQ(movie.compressed, c.compressed);
    EXPECT_EQ(movie.version, c.version);
    // The header's length counts the uncompressed movie.
    EXPECT_EQ(movie.file_length, plain.size());
    EXPECT_EQ(std::tie(movie.stage.xmin, movie.stage.xmax, movie.stage.ymin, movie.stage.ymax),
              std::tie(c.stage.xmin, c.stage.xmax, c.stage.ymin, c.stage.ymax));
    EXPECT_DOUBLE_EQ(movie.frame_rate, c.rate);
    EXPECT_EQ(movie.frame_count, c.frames);
    EXPECT_EQ(movie.frames.size(), static_cast<size_t>(c.frames));
    EXPECT_FALSE(movie.truncated);
  }
}

// A signature in lower case or of another format is refused, LZMA is read as unsupported, a "CWS"
// body that does not inflate is bad compression, and any cut inside the header is truncation.
TEST(SwfHeader, RefusesWhatItCannotRead) {
  const std::string movie = SampleMovie(false);
  const std::string deflated = SampleMovie(true);
  const struct {
    const char* name;
    std::string bytes;
    ESwfRead result;
  } cases[] = {
      {"empty", "", ESwfRead::Truncated},
      {"two bytes", "FW", ESwfRead::Truncated},
      {"a GIF", "GIF89a\x01\x00\x01\x00", ESwfRead::BadSignature},
      {"lower-case signature", "fws" + movie.substr(3), ESwfRead::BadSignature},
      {"LZMA", "ZWS" + movie.substr(3), ESwfRead::Unsupported},
      {"header without stage", movie.substr(0, 8), ESwfRead::Truncated},
      {"stage cut", movie.substr(0, 10), ESwfRead::Truncated},
      {"not deflated", "CWS" + movie.substr(3), ESwfRead::BadCompression},
      {"deflated stream cut at once", deflated.substr(0, 10), ESwfRead::Truncated},
  };
  for (const auto& c : cases) {
    RSwfMovie m;
    EXPECT_EQ(ReadSwfMovie(c.bytes, m), c.result) << c.name;
    // No frames are kept after any refusal.
    EXPECT_TRUE(m.frames.empty()) << c.name;
  }
}

TEST(SwfTags, FramesHoldTheirChangesAndCommandsAndSkipWhatIsNotDrawn) {
  for (bool compressed : {false, true}) {
    const RSwfMovie movie = Read(SampleMovie(compressed));
    ASSERT_EQ(movie.frames.size(), 3u);
    EXPECT_FALSE(movie.truncated);
    EXPECT_EQ(movie.shapes.size(), 1u);
    EXPECT_EQ(Commands(movie),
              (std::vector<std::string>{"0:html_load*html_see*pages/a.htm", "1:form_show*struct_flash.txt"}));
    std::vector<std::vector<RSwfDisplayOp::EKind>> kinds;
    for (const RSwfFrame& f : movie.frames) {
      kinds.emplace_back();
      for (const RSwfDisplayOp& op : f.ops) kinds.back().push_back(op.kind);
    }
    using K = RSwfDisplayOp::EKind;
    // DefineShape goes to movie.shapes rather than into a frame's ops, and the skipped tags leave
    // no op.
    EXPECT_EQ(kinds, (std::vector<std::vector<K>>{{K::Background, K::Place}, {K::Place}, {K::Remove}}));
  }
}

// The header's frame count caps the frames read, and a movie that stops before its End tag is
// flagged.
TEST(SwfTags, FramesPastTheHeadersCountAreNotShownAndAMissingEndIsACut) {
  TSwfWriter w(kStage, 10);
  w.FsCommand("first", "");
  w.ShowFrame();
  w.FsCommand("late", "");
  w.ShowFrame();
  const std::string whole = w.Finish(false);
  std::string bytes = whole;
  // The frame count follows the stage rectangle and the frame rate.
  TSwfBitWriter stage;
  stage.Rect(kStage);
  // After 8 bytes of signature, version and length come the stage bytes and a 2-byte frame rate;
  // this writes the count's low byte, the high byte already being 0.
  bytes[8 + stage.Data().size() + 2] = 1;
  RSwfMovie movie = Read(bytes);
  EXPECT_EQ(movie.frames.size(), 1u);
  EXPECT_EQ(Commands(movie), std::vector<std::string>{"0:first*"});
  EXPECT_FALSE(movie.truncated);

  // ShowFrame and End are 2 bytes each with no body, yet the unfinished second frame still keeps
  // its command.
  movie = Read(whole.substr(0, whole.size() - 4));  // without the last ShowFrame and the End tag
  EXPECT_EQ(movie.frames.size(), 2u);
  EXPECT_EQ(Commands(movie), (std::vector<std::string>{"0:first*", "1:late*"}));
  EXPECT_TRUE(movie.truncated);
}

// A DoAction body from action records (code, then length and data from 0x80).
struct RAction {
  uint8_t code;
  std::string data;
};

std::string Actions(const std::vector<RAction>& actions) {
  TSwfBitWriter w;
  for (const RAction& a : actions) {
    w.U8(a.code);
    if (a.code >= 0x80) {
      w.U16(static_cast<uint16_t>(a.data.size()));
      w.Bytes(a.data);
    }
  }
  // A zero code ends the action list.
  w.U8(0);
  return w.Data();
}

std::string Strings(const std::vector<std::string>& texts) {
  TSwfBitWriter w;
  for (const std::string& t : texts) w.String(t);
  return w.Data();
}

// Push data: each value as its type byte and content.
std::string PushStrings(const std::vector<std::string>& texts) {
  TSwfBitWriter w;
  for (const std::string& t : texts) {
    // Type 0 marks a string value in a Push.
    w.U8(0);
    w.String(t);
  }
  return w.Data();
}

TEST(SwfActions, FsCommandsInEveryFormTheScriptsWriteThem) {
  const std::string utf8 = "html_load*html_see*\xD1\x81\xD1\x82\xD1\x80.htm";  // "стр.htm"
  const std::string cp1251 = "html_load*html_see*" + Ru("стр.htm");
  // GetURL2's single byte of flags, left 0.
  const RAction geturl2{0x9A, std::string(1, '\0')};
  const struct {
    const char* name;
    uint8_t version;
    std::string body;
    std::vector<RSwfFsCommand> commands;
  } cases[] = {
      {"GetURL", 6, Actions({{0x83, Strings({"FSCommand:go", "a*b"})}}), {{"go", "a*b"}}},
      {"prefix in any case", 6, Actions({{0x83, Strings({"fscommand:go", ""})}}), {{"go", ""}}},
      {"an address is no command", 6, Actions({{0x83, Strings({"http://x/FSCommand:go", "_blank"})}}), {}},
      {"GetURL2 over two strings", 6, Actions({{0x96, PushStrings({"FSCommand:go", "x"})}, geturl2}), {{"go", "x"}}},
      {"pushed one by one", 6,
       Actions({{0x96, PushStrings({"FSCommand:go"})}, {0x96, PushStrings({"y"})}, geturl2}), {{"go", "y"}}},
      {"from the constant pool", 6,
       Actions({{0x88, std::string("\x02\x00", 2) + Strings({"FSCommand:pool", "args"})},
                {0x96, std::string("\x08\x00\x08\x01", 4)},
                geturl2}),
       {{"pool", "args"}}},
      {"a value computed in between", 6,
       Actions({{0x96, PushStrings({"FSCommand:go", "x"})}, {0x0A, ""}, geturl2}), {}},
      {"a number pushed", 6,
       Actions({{0x96, PushStrings({"FSCommand:go"}) + std::string("\x07\x05\x00\x00\x00", 5)}, geturl2}), {}},
      {"popped before", 6, Actions({{0x96, PushStrings({"FSCommand:go", "x", "z"})}, {0x17, ""}, geturl2}),
       {{"go", "x"}}},
      {"UTF-8 from version 6", 6, Actions({{0x83, Strings({"FSCommand:" + utf8.substr(0, 9), utf8.substr(10)})}}),
       {{"html_load", cp1251.substr(10)}}},
      {"code page before version 6", 5, Actions({{0x83, Strings({"FSCommand:" + cp1251.substr(0, 9), cp1251.substr(10)})}}),
       {{"html_load", cp1251.substr(10)}}},
      {"two in one tag", 6,
       Actions({{0x83, Strings({"FSCommand:a", "1"})}, {0x07, ""}, {0x83, Strings({"FSCommand:b", "2"})}}),
       {{"a", "1"}, {"b", "2"}}},
      {"a record longer than the tag", 6, Actions({{0x83, Strings({"FSCommand:a", "1"})}}).substr(0, 9), {}},
      {"GetURL without its target", 6, Actions({{0x83, Strings({"FSCommand:a"})}}), {}},
  };
  for (const auto& c : cases) {
    TSwfWriter w(kStage, 12, c.version);
    // Tag 12 is DoAction.
    w.Tag(12, c.body);
    w.ShowFrame();
    const RSwfMovie movie = Read(w.Finish(false));
    ASSERT_EQ(movie.frames.size(), 1u) << c.name;
    EXPECT_EQ(movie.frames[0].commands, c.commands) << c.name;
  }
}

// The edges of a contour as (from, segment), for comparing outlines.
using Edges = std::vector<std::pair<RSwfPoint, RSwfSegment>>;

// Each segment is paired with the point it starts from, so contours can be compared edge by edge.
Edges EdgesOf(const RSwfContour& c) {
  Edges out;
  RSwfPoint p = c.start;
  for (const RSwfSegment& s : c.segments) {
    out.push_back({p, s});
    p = s.to;
  }
  return out;
}

Edges Reverse(const Edges& edges) {
  Edges out;
  // Each edge swaps its ends, keeping any curve's control point; order is left as is because
  // Sorted follows.
  for (const auto& [from, s] : edges) out.push_back({s.to, {s.curve, s.control, from}});
  return out;
}

Edges Sorted(Edges e) {
  // Sorting by ends and control point compares contours as sets of edges, whatever start point the
  // reader picks.
  const auto key = [](const auto& x) {
    return std::make_tuple(x.first.x, x.first.y, x.second.to.x, x.second.to.y, x.second.control.x, x.second.control.y);
  };
  std::sort(e.begin(), e.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return e;
}

int64_t Area2(const RSwfContour& c) {
  int64_t sum = 0;
  // Shoelace sum, twice the signed area, in 64 bits so coordinate products cannot overflow; with y
  // down a clockwise square from (0,0) to (s,s) gives 2·s², positive.
  for (const auto& [from, s] : EdgesOf(c)) sum += int64_t{from.x} * s.to.y - int64_t{s.to.x} * from.y;
  return sum;
}

TEST(SwfShape, OutlinesComeBackClosedWithTheirInsideOnTheRight) {
  RSwfShapeDraft d;
  d.bounds = {0, 3000, 0, 3000};
  RSwfFillStyle gradient;
  gradient.kind = ESwfFill::Radial;
  // All entries are multiples of 1/64, so they read back exactly.
  gradient.matrix = {0.0625, 0.015625, -0.015625, 0.0625, 1500, 1500};
  gradient.stops = {{0, kRed}, {255, kBlue}};
  RSwfFillStyle linear = gradient;
  linear.kind = ESwfFill::Linear;
  d.fills = {Solid(kRed), gradient, linear};
  d.lines = {{20, kBlue}, {0, kRed}};
  // Clockwise square, counter-clockwise triangle with a curve, a line alone.
  d.outlines = {{1, 1, Polygon({{100, 100}, {1100, 100}, {1100, 1100}, {100, 1100}})},
                {2, 0, {{2000, 2000}, {{false, {}, {2000, 2800}}, {true, {2900, 2900}, {2800, 2000}},
                                       {false, {}, {2000, 2000}}}}},
                {3, 0, Polygon({{0, 0}, {3000, 0}, {0, 3000}})},
                {0, 2, {{0, 2900}, {{false, {}, {3000, 2900}}}}}};
  for (int version : {1, 2, 3}) {
    SCOPED_TRACE(version);
    RSwfShape shape;
    ASSERT_TRUE(ReadSwfShape(SwfShapeBody(9, d, version), version, shape));
    EXPECT_EQ(shape.id, 9);
    ASSERT_EQ(shape.fills.size(), 3u);
    ASSERT_EQ(shape.lines.size(), 2u);
    // Before shape version 3 colours carry no alpha, so blue's 128 reads back as 255.
    const uint8_t alpha = version >= 3 ? kBlue.a : 255;
    EXPECT_EQ(shape.fills[0].color, kRed);
    EXPECT_EQ(shape.fills[1].kind, ESwfFill::Radial);
    EXPECT_EQ(shape.fills[2].kind, ESwfFill::Linear);
    EXPECT_EQ(shape.fills[1].matrix, gradient.matrix);  // values that 16.16 holds exactly
    ASSERT_EQ(shape.fills[1].stops.size(), 2u);
    EXPECT_EQ(shape.fills[1].stops[1].ratio, 255);
    EXPECT_EQ(shape.fills[1].stops[1].color, (RSwfColor{kBlue.r, kBlue.g, kBlue.b, alpha}));
    EXPECT_EQ(shape.lines[0].width, 20);
    EXPECT_EQ(shape.lines[0].color, (RSwfColor{kBlue.r, kBlue.g, kBlue.b, alpha}));

    // Fills 0, 1, 2, then lines 0 and 1.
    ASSERT_EQ(shape.paths.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
      const RSwfStyledPath& p = shape.paths[i];
      EXPECT_FALSE(p.line);
      EXPECT_EQ(p.style, i);
      ASSERT_EQ(p.contours.size(), 1u);
      const RSwfContour& c = p.contours[0];
      EXPECT_EQ(c.End(), c.start);
      EXPECT_GT(Area2(c), 0);
      const Edges drawn = EdgesOf(d.outlines[i].contour);
      // The drawn edges, reversed when the drawing went the other way, must match the read ones as
      // sets.
      EXPECT_EQ(Sorted(EdgesOf(c)), Sorted(Area2(d.outlines[i].contour) > 0 ? drawn : Reverse(drawn)));
    }
    EXPECT_TRUE(shape.paths[3].line);
    EXPECT_EQ(shape.paths[3].style, 0u);
    // Line paths keep the drawing's own start and direction.
    EXPECT_EQ(EdgesOf(shape.paths[3].contours.at(0)), EdgesOf(d.outlines[0].contour));
    EXPECT_EQ(shape.paths[4].style, 1u);
    EXPECT_EQ(EdgesOf(shape.paths[4].contours.at(0)), EdgesOf(d.outlines[3].contour));
  }
}

// Shape records written by hand: the writer never shares edges between fills
// nor changes styles halfway.
class TRecords {
 public:
  TRecords(int fill_bits, int line_bits) : fill_bits_(fill_bits), line_bits_(line_bits) {}
  TSwfBitWriter w;
  // A style change with a move and both fills and the line.
  void Select(int32_t x, int32_t y, uint32_t fill0, uint32_t fill1, uint32_t line) {
    w.UB(1, 0);
    // Flags for new line, fill 1, fill 0 and a move; then 16-bit absolute move coordinates and the
    // three indexes in order fill 0, fill 1, line.
    w.UB(5, 0x0F);
    w.UB(5, 16);
    w.SB(16, x);
    w.SB(16, y);
    w.UB(fill_bits_, fill0);
    w.UB(fill_bits_, fill1);
    w.UB(line_bits_, line);
  }
  // Fill 1 is written with the old width before the new arrays; the new widths then become 2 bits
  // for fills and 0 for lines.
  void NewStyles(const std::vector<RSwfFillStyle>& fills, uint32_t fill1) {
    w.UB(1, 0);
    w.UB(5, 0x14);  // new styles, fill 1
    w.UB(fill_bits_, fill1);
    w.U8(static_cast<uint8_t>(fills.size()));
    for (const RSwfFillStyle& f : fills) {
      w.U8(0);
      w.Color(f.color, true);
    }
    w.U8(0);
    fill_bits_ = 2;
    line_bits_ = 0;
    w.UB(4, 2);
    w.UB(4, 0);
  }
  void Line(int32_t dx, int32_t dy) {
    // An edge record that is straight; a width code of 14 means 16 bits per delta.
    w.UB(2, 3);
    w.UB(4, 14);  // 16 bits
    // A general line, so both deltas follow.
    w.UB(1, 1);
    w.SB(16, dx);
    w.SB(16, dy);
  }
  void End() {
    // A non-edge record with no flags set ends the shape.
    w.UB(6, 0);
  }

 private:
  int fill_bits_, line_bits_;
};

TEST(SwfShape, SharedEdgesBoundBothFillsAndNewStylesStartAfresh) {
  TSwfBitWriter head;
  // Shape id 3, then two solid fills with alpha, no lines, and 2-bit fill indexes.
  head.U16(3);
  head.Rect({0, 3000, 0, 1000});
  head.U8(2);  // fills: red, blue
  head.U8(0);
  head.Color(kRed, true);
  head.U8(0);
  head.Color(kBlue, true);
  head.U8(0);  // no lines
  head.UB(4, 2);
  head.UB(4, 0);
  TRecords r(2, 0);
  // A red square left of x=1000, a blue one right of it; the edge between
  // them, drawn downwards, has blue on its left and red on its right.
  r.Select(0, 0, 0, 1, 0);
  r.Line(1000, 0);
  r.Select(1000, 0, 2, 1, 0);  // the shared edge, downwards
  r.Line(0, 1000);
  r.Select(1000, 1000, 0, 1, 0);
  r.Line(-1000, 0);
  r.Line(0, -1000);
  // An edge with fill 2 on both sides separates nothing and joins no contour.
  r.Select(1000, 0, 2, 2, 0);  // the same fill on both sides: not an outline
  r.Line(500, 500);
  r.Select(1000, 0, 0, 2, 0);
  r.Line(1000, 0);
  r.Line(0, 1000);
  r.Line(-1000, 0);
  // New arrays: index 1 is now the green fill, the old ones are gone.
  r.NewStyles({Solid({0, 200, 0, 255})}, 1);
  // With no move, the pen stays at (1000, 1000), so the three lines close a triangle there.
  r.Line(0, -500);  // the pen goes on from where it was
  r.Line(500, 0);
  r.Line(-500, 500);
  r.End();
  RSwfShape shape;
  const std::string head_bytes = head.Data();
  ASSERT_TRUE(ReadSwfShape(head_bytes + r.w.Data(), 3, shape));
  // The green fill is appended after the old two, so new index 1 maps to fills[2].
  ASSERT_EQ(shape.fills.size(), 3u);
  EXPECT_EQ(shape.fills[2].color, (RSwfColor{0, 200, 0, 255}));
  std::vector<std::pair<size_t, size_t>> contours;  // style, edges of each contour
  for (const RSwfStyledPath& p : shape.paths)
    for (const RSwfContour& c : p.contours) {
      EXPECT_FALSE(p.line);
      contours.push_back({p.style, c.segments.size()});
      EXPECT_EQ(c.End(), c.start) << p.style;
    }
  // Style indexes here count from 0: red square, blue square sharing one edge with it, green
  // triangle.
  EXPECT_EQ(contours, (std::vector<std::pair<size_t, size_t>>{{0, 4}, {1, 4}, {2, 3}}));
}

TEST(SwfShape, ABodyCutShortKeepsTheEdgesBeforeTheCut) {
  RSwfShapeDraft d = Square(0, 0, 500, kRed);
  d.outlines.push_back({1, 0, Polygon({{600, 600}, {900, 600}, {750, 900}})});
  const std::string body = SwfShapeBody(4, d, 3);
  size_t before = 0;
  // Reading every prefix, only the whole body succeeds, and the edges read never drop as bytes are
  // added.
  for (size_t n = 0; n <= body.size(); ++n) {
    RSwfShape shape;
    EXPECT_EQ(ReadSwfShape(body.substr(0, n), 3, shape), n == body.size()) << n;
    size_t edges = 0;
    for (const RSwfStyledPath& p : shape.paths)
      for (const RSwfContour& c : p.contours) edges += c.segments.size();
    EXPECT_GE(edges, before) << n;
    before = edges;
  }
  EXPECT_EQ(before, 4u + 3u + 4u);  // both fills, and the square's line
}

// The display list at a frame as "depth:character@tx,ty" and the background.
std::string Show(const TSwfDisplayList& list) {
  // A clip depth is marked "m"; only the background's red channel is shown.
  std::string s;
  for (const auto& [depth, p] : list.Items())
    s += std::to_string(depth) + ":" + std::to_string(p.character) + "@" + std::to_string(p.matrix.tx) + "," +
         std::to_string(p.matrix.ty) + (p.clip_depth ? "m" : "") + " ";
  const RSwfColor b = list.Background();
  return s + "bg" + std::to_string(b.r);
}

// Depth 3 is replaced in frame 2 keeping its matrix, then placed anew with one in frame 3; a move
// at empty depth 7 is ignored.
TEST(SwfDisplayList, PlacementsMoveReplaceAndGoAndSeekingBackReplays) {
  TSwfWriter w(kStage, 12);
  w.DefineShape(1, Square(0, 0, 100, kRed));
  w.DefineShape(2, Square(0, 0, 200, kBlue));
  w.PlaceObject(1, 1, Translate(10, 20));        // PlaceObject, the first kind
  w.PlaceObject2(Place(3, 2, false, Translate(300, 0)));
  w.ShowFrame();
  w.PlaceObject2(Place(1, std::nullopt, true, Translate(40, 50)));  // moved
  w.PlaceObject2(Place(7, std::nullopt, true, Translate(1, 1)));    // nothing there to move
  w.ShowFrame();
  w.PlaceObject2(Place(3, 1, true));  // replaced, where it was
  w.RemoveObject2(1);
  RSwfDisplayOp mask = Place(9, 2, false);
  mask.clip_depth = 20;
  w.PlaceObject2(mask);
  w.SetBackgroundColor({17, 0, 0, 255});
  w.ShowFrame();
  w.PlaceObject2(Place(3, 2, false, Translate(5, 5)));  // a new placement over it
  w.ShowFrame();
  const RSwfMovie movie = Read(w.Finish(true));
  const std::vector<std::string> expected = {
      "1:1@10,20 3:2@300,0 bg255",
      "1:1@40,50 3:2@300,0 bg255",
      "3:1@300,0 9:2@0,0m bg17",
      "3:2@5,5 9:2@0,0m bg17",
  };
  TSwfDisplayList list;
  EXPECT_EQ(Show(list), "bg255");
  // Seeking backwards and repeating a frame must give the same lists as going forwards.
  for (int f : {0, 1, 2, 3, 1, 0, 3, 2, 2}) {
    list.Seek(movie, f);
    EXPECT_EQ(list.Frame(), f);
    EXPECT_EQ(Show(list), expected[static_cast<size_t>(f)]) << f;
  }
  // Too high a frame stops at the last one; a negative one gives the empty list and the starting
  // background.
  list.Seek(movie, 99);
  EXPECT_EQ(list.Frame(), 3);
  list.Seek(movie, -5);
  EXPECT_EQ(Show(list), "bg255");

  // What is drawn: shapes, not masks nor characters never defined.
  list.Seek(movie, 2);
  // Depth 3 shows a defined shape; depth 9 is a mask.
  EXPECT_TRUE(SwfDraws(movie, list.Items().at(3)));
  EXPECT_FALSE(SwfDraws(movie, list.Items().at(9)));
  RSwfPlacement unknown;
  unknown.character = 42;
  EXPECT_FALSE(SwfDraws(movie, unknown));
}

TEST(SwfDisplayList, MatricesAndColourTransformsComeThroughPlaceObject2) {
  RSwfDisplayOp op = Place(2, 1, false, RSwfMatrix{1.5, 0.25, -0.25, 0.75, -300, 4000});
  RSwfColorTransform ct;
  ct.mult[0] = 128;
  ct.mult[3] = 64;
  ct.add[1] = -20;
  ct.add[2] = 255;
  op.color_transform = ct;
  TSwfWriter w(kStage, 12);
  w.DefineShape(1, Square(0, 0, 100, kRed));
  w.PlaceObject2(op);
  w.ShowFrame();
  const RSwfMovie movie = Read(w.Finish(false));
  TSwfDisplayList list;
  list.Seek(movie, 0);
  const RSwfPlacement& p = list.Items().at(2);
  EXPECT_EQ(p.matrix, *op.matrix);
  EXPECT_EQ(p.color_transform, ct);
}

// Factors are in 256ths; 200 · 128/256 = 100, 100 · 512/256 + 1 = 201, and results are held to 0
// through 255.
TEST(SwfColorTransform, MultipliesThenAddsWithinTheChannel) {
  const struct {
    int16_t mult, add;
    uint8_t in, out;
  } cases[] = {
      {256, 0, 77, 77}, {128, 0, 200, 100}, {0, 255, 3, 255}, {256, 100, 200, 255}, {256, -100, 50, 0}, {-256, 0, 9, 0},
      {512, 1, 100, 201},
  };
  for (const auto& c : cases) {
    RSwfColorTransform t;
    for (int i = 0; i < 4; ++i) {
      t.mult[i] = c.mult;
      t.add[i] = c.add;
    }
    const RSwfColor out = t.Apply({c.in, c.in, c.in, c.in});
    EXPECT_EQ(out, (RSwfColor{c.out, c.out, c.out, c.out})) << c.mult << " " << c.add << " " << int(c.in);
  }
}

// Each prefix either reads or reports truncation; one that reads keeps the header's 3 frames and a
// leading part of the commands.
TEST(SwfMovie, EveryCutOfAMovieReadsWhatItHolds) {
  for (bool compressed : {false, true}) {
    const std::string bytes = SampleMovie(compressed);
    const std::vector<std::string> all = Commands(Read(bytes));
    for (size_t n = 0; n < bytes.size(); ++n) {
      SCOPED_TRACE(std::to_string(compressed) + " " + std::to_string(n));
      RSwfMovie movie;
      const ESwfRead result = ReadSwfMovie(bytes.substr(0, n), movie);
      if (result != ESwfRead::Ok) {
        EXPECT_EQ(result, ESwfRead::Truncated);
        continue;
      }
      // Cut just before the End tag the frames are all there.
      if (compressed || n < bytes.size() - 2) {
        EXPECT_TRUE(movie.truncated);
      }
      EXPECT_EQ(movie.frames.size(), 3u);
      const std::vector<std::string> found = Commands(movie);
      ASSERT_LE(found.size(), all.size());
      EXPECT_TRUE(std::equal(found.begin(), found.end(), all.begin()));
      TSwfDisplayList list;
      list.Seek(movie, 2);
      // Frame 2 removes depth 1, though a cut before the removal can leave the one placement.
      EXPECT_LE(list.Items().size(), 1u);
    }
  }
}

}  // namespace
}  // namespace remont
