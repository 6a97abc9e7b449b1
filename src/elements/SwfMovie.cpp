/*
 * Reads a movie's bytes into an RSwfMovie. It checks the signature, takes the version and length
 * from the first 8 bytes, inflates the rest when it is compressed, reads the stage, rate and frame
 * count, and then walks the tags. The walk fills each frame's display ops and fscommand calls and
 * collects the shapes by id. TActionReader interprets only enough of each DoAction to recover the
 * URL and target pairs of fscommand calls. TSwfDisplayList replays the stored ops from frame 0 up
 * to the frame asked for, and SwfDraws decides whether one placement gives anything to draw.
 */
#include "elements/SwfMovie.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "common/Cp1251.h"
#include "elements/SwfBits.h"

namespace remont {
namespace {

// Only these tags are acted on; the walk skips every other code by its length.
enum ETag : uint16_t {
  kEnd = 0,
  kShowFrame = 1,
  kDefineShape = 2,
  kPlaceObject = 4,
  kRemoveObject = 5,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kDefineShape2 = 22,
  kPlaceObject2 = 26,
  kRemoveObject2 = 28,
  kDefineShape3 = 32,
  kPlaceObject3 = 70,
};

// Actions from 0x80 up carry a u16 length and a data block; lower codes carry nothing.
enum EAction : uint8_t {
  kActionPop = 0x17,
  kActionGetUrl = 0x83,
  kActionConstantPool = 0x88,
  kActionPush = 0x96,
  kActionGetUrl2 = 0x9A,
};

constexpr std::string_view kFsCommandPrefix = "FSCommand:";

enum class EInflate { Whole, Cut, Damaged };

// Inflates a zlib stream into out, at most kSwfMaxInflated bytes.
EInflate Inflate(std::string_view in, std::string& out) {
  // Zero-initialising the stream leaves zalloc, zfree and opaque null, so zlib uses its own
  // allocator.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return EInflate::Damaged;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  // avail_in is a uInt, so input beyond its maximum is never fed in and the result is Cut.
  z.avail_in = static_cast<uInt>(std::min<size_t>(in.size(), std::numeric_limits<uInt>::max()));
  // Any exit other than Z_STREAM_END or a real error means that either the input or the size cap
  // ran out first.
  EInflate result = EInflate::Cut;
  char chunk[16384];
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    const int rc = inflate(&z, Z_NO_FLUSH);
    const size_t got = sizeof chunk - z.avail_out;
    // The append is clamped, so out never grows past kSwfMaxInflated; a chunk that crosses the cap
    // is cut at it.
    out.append(chunk, std::min(got, kSwfMaxInflated - out.size()));
    if (rc == Z_STREAM_END) {
      result = EInflate::Whole;
      break;
    }
    if (out.size() >= kSwfMaxInflated) break;
    // The output buffer is emptied before each call, so Z_BUF_ERROR here means no input is left
    // and the stream has not ended.
    if (rc == Z_BUF_ERROR || (rc == Z_OK && got == 0 && z.avail_in == 0)) break;  // the input ends early
    // For a data error, out keeps what was inflated before it.
    if (rc != Z_OK) {
      result = EInflate::Damaged;
      break;
    }
  }
  // Every path that gets past inflateInit reaches this call.
  inflateEnd(&z);
  return result;
}

// Compares the prefix ignoring ASCII case, so "fscommand:quit" matches. Only A to Z are folded.
bool IsFsCommand(std::string_view url) {
  if (url.size() < kFsCommandPrefix.size()) return false;
  for (size_t i = 0; i < kFsCommandPrefix.size(); ++i) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(url[i]) != fold(kFsCommandPrefix[i])) return false;
  }
  return true;
}

// The stack holds one entry per pushed value; values that are not strings are nullopt so that
// positions stay aligned. A fresh reader is made for each DoAction tag, so the stack and the
// constant pool never carry over from one tag to the next.
class TActionReader {
 public:
  TActionReader(int version, std::vector<RSwfFsCommand>& out) : version_(version), out_(out) {}

  // One DoAction body: ACTIONRECORDs (code, then a u16 length and the data
  // for codes from 0x80) up to the end code 0. The values pushed are followed
  // only as far as GetURL2 needs them; any other action forgets them.
  void Read(std::string_view body) {
    TSwfBits in(body);
    while (!in.AtEnd()) {
      const uint8_t code = in.U8();
      if (code == 0) break;
      // The length is read before Bytes runs. A length longer than the remaining bytes fails the
      // reader and ends the body.
      const std::string_view data = in.Bytes(code >= 0x80 ? in.U16() : 0);
      if (in.Failed()) break;
      switch (code) {
        case kActionGetUrl: {
          TSwfBits a(data);
          // GetURL's data holds the URL and then the target, each ended by a zero byte.
          const std::string url = a.String();
          const std::string target = a.String();
          if (!a.Failed()) Add(url, target);
          break;
        }
        case kActionGetUrl2: {
          // The target is on top and the URL under it. Both are popped even when one of them is
          // missing, and both must be strings.
          const auto target = Pop();
          const auto url = Pop();
          if (url && target) Add(*url, *target);
          break;
        }
        case kActionConstantPool:
          ReadPool(data);
          break;
        case kActionPush:
          ReadPush(data);
          break;
        case kActionPop:
          Pop();
          break;
        default:
          // An action that is not followed here may consume or push values, so the stack is
          // cleared. A later GetURL2 then finds nothing instead of the wrong values.
          stack_.clear();
          break;
      }
    }
  }

 private:
  // An empty stack and a value that is not a string both give nullopt.
  std::optional<std::string> Pop() {
    if (stack_.empty()) return std::nullopt;
    auto v = std::move(stack_.back());
    stack_.pop_back();
    return v;
  }

  void ReadPool(std::string_view data) {
    TSwfBits in(data);
    // A new pool replaces the old one entirely.
    pool_.clear();
    const size_t count = in.U16();
    for (size_t i = 0; i < count && !in.Failed(); ++i) pool_.push_back(in.String());
  }

  std::optional<std::string> Constant(size_t i) const {
    // An index outside the pool gives nullopt, the same as a value that is not a string.
    if (i < pool_.size()) return pool_[i];
    return std::nullopt;
  }

  void ReadPush(std::string_view data) {
    TSwfBits in(data);
    // One Push holds typed values one after another until its data ends.
    while (!in.AtEnd()) {
      const uint8_t type = in.U8();
      std::optional<std::string> value;
      switch (type) {
        case 0: value = in.String(); break;
        case 1: in.Skip(4); break;  // float
        case 2: case 3: break;      // null, undefined
        case 4: case 5: in.Skip(1); break;  // register, Boolean
        case 6: in.Skip(8); break;  // double
        case 7: in.Skip(4); break;  // integer
        // Type 8 is a constant index of one byte and type 9 one of two bytes.
        case 8: value = Constant(in.U8()); break;
        case 9: value = Constant(in.U16()); break;
        default:
          stack_.clear();  // a type of unknown size: the rest means nothing
          return;
      }
      // A value that is cut short is not pushed, and the rest of this Push is dropped.
      if (in.Failed()) return;
      stack_.push_back(std::move(value));
    }
  }

  void Add(const std::string& url, const std::string& target) {
    if (!IsFsCommand(url)) return;
    // The command is the URL after the prefix and the arguments are the target: "FSCommand:quit"
    // with target "1" gives ("quit", "1").
    RSwfFsCommand c{url.substr(kFsCommandPrefix.size()), target};
    // From version 6 on the strings are UTF-8 and are converted to the element's code page.
    if (version_ >= 6) {
      c.command = Utf8ToCp1251(c.command);
      c.arguments = Utf8ToCp1251(c.arguments);
    }
    out_.push_back(std::move(c));
  }

  int version_;
  std::vector<RSwfFsCommand>& out_;
  std::vector<std::optional<std::string>> stack_;
  std::vector<std::string> pool_;
};

// PlaceObject: character, depth, matrix and an optional colour transform.
bool ReadPlaceObject(std::string_view body, RSwfDisplayOp& op) {
  TSwfBits in(body);
  op.character = in.U16();
  op.depth = in.U16();
  op.matrix = ReadSwfMatrix(in);
  // The colour transform exists only when bytes remain after the matrix. Without it,
  // op.color_transform stays unset.
  if (!in.AtEnd()) op.color_transform = ReadSwfColorTransform(in, false);
  return !in.Failed();
}

// PlaceObject2 and the part of PlaceObject3 it shares: flags (clip actions,
// clip depth, name, ratio, colour transform, matrix, character, move), for
// PlaceObject3 a second flag byte, the depth, then the fields flagged.
bool ReadPlaceObject2(std::string_view body, bool third, RSwfDisplayOp& op) {
  TSwfBits in(body);
  // Flag 0x01 is move. The fields flagged 0x02 to 0x40 follow in bit order. Clip actions and the
  // extra PlaceObject3 fields come after clip depth and are never read.
  const uint8_t flags = in.U8();
  const uint8_t flags3 = third ? in.U8() : 0;
  op.depth = in.U16();
  op.move = flags & 0x01;
  const bool has_character = flags & 0x02;
  // This string is read only to step past it, so that the character id after it lines up.
  if (third && ((flags3 & 0x08) || ((flags3 & 0x10) && has_character))) in.String();  // a class name
  if (has_character) op.character = in.U16();
  if (flags & 0x04) op.matrix = ReadSwfMatrix(in);
  if (flags & 0x08) op.color_transform = ReadSwfColorTransform(in, true);
  if (flags & 0x10) in.U16();     // ratio: morphs are not drawn
  if (flags & 0x20) in.String();  // instance name
  if (flags & 0x40) op.clip_depth = in.U16();
  return !in.Failed();
}

void ReadTags(TSwfBits& in, RSwfMovie& movie) {
  // frames always has at least one element, and the ShowFrame case returns before frame can reach
  // frames.size(), so frames[frame] is always in range.
  size_t frame = 0;
  const auto add_op = [&](const RSwfDisplayOp& op) { movie.frames[frame].ops.push_back(op); };
  for (;;) {
    if (in.AtEnd()) {
      movie.truncated = true;  // no End tag
      return;
    }
    const uint16_t header = in.U16();
    // The top 10 bits are the code and the low 6 bits the length: 0x0040 is code 1, length 0, a
    // ShowFrame.
    const uint16_t code = header >> 6;
    size_t length = header & 0x3F;
    if (length == 0x3F) length = in.U32();
    // Checking the length against Left before Bytes means a tag never reaches past the data.
    if (in.Failed() || length > in.Left()) {
      movie.truncated = true;
      return;
    }
    const std::string_view body = in.Bytes(length);
    // The End tag stops the walk with truncated still false.
    if (code == kEnd) return;
    switch (code) {
      case kShowFrame:
        // Frames past the header's count are never shown.
        if (++frame == movie.frames.size()) return;
        break;
      case kDefineShape:
      case kDefineShape2:
      case kDefineShape3: {
        RSwfShape shape;
        // Tag 2 is version 1, 22 is version 2 and 32 is version 3.
        const int version = code == kDefineShape ? 1 : code == kDefineShape2 ? 2 : 3;
        ReadSwfShape(body, version, shape);  // a damaged shape keeps the edges read
        // emplace leaves an earlier shape with the same id in place.
        movie.shapes.emplace(shape.id, std::move(shape));  // a character is defined once
        break;
      }
      case kPlaceObject: {
        RSwfDisplayOp op;
        if (ReadPlaceObject(body, op)) add_op(op);
        break;
      }
      case kPlaceObject2:
      case kPlaceObject3: {
        RSwfDisplayOp op;
        if (ReadPlaceObject2(body, code == kPlaceObject3, op)) add_op(op);
        break;
      }
      case kRemoveObject:
      case kRemoveObject2: {
        TSwfBits b(body);
        // RemoveObject stores the character before the depth; RemoveObject2 stores the depth only.
        if (code == kRemoveObject) b.U16();  // the character: the depth alone decides
        RSwfDisplayOp op;
        op.kind = RSwfDisplayOp::Remove;
        op.depth = b.U16();
        if (!b.Failed()) add_op(op);
        break;
      }
      case kSetBackgroundColor: {
        TSwfBits b(body);
        RSwfDisplayOp op;
        op.kind = RSwfDisplayOp::Background;
        op.background = ReadSwfColor(b, false);
        if (!b.Failed()) add_op(op);
        break;
      }
      case kDoAction:
        // Any commands found are appended to the current frame's list.
        TActionReader(movie.version, movie.frames[frame].commands).Read(body);
        break;
      default:
        break;  // not drawn
    }
  }
}

}  // namespace

RSwfColor RSwfColorTransform::Apply(RSwfColor c) const {
  const auto channel = [this](uint8_t v, int i) {
    // Integer arithmetic that truncates: with v = 200, mult 128 and add 10, the result is
    // 200·128/256 + 10 = 110. A negative result clamps to 0.
    const int r = v * mult[i] / 256 + add[i];
    return static_cast<uint8_t>(std::clamp(r, 0, 255));
  };
  return {channel(c.r, 0), channel(c.g, 1), channel(c.b, 2), channel(c.a, 3)};
}

ESwfRead ReadSwfMovie(std::string_view bytes, RSwfMovie& movie) {
  movie = RSwfMovie{};
  // Input of fewer than 3 bytes is Truncated before the signature is looked at.
  if (bytes.size() < 3) return ESwfRead::Truncated;
  const std::string_view signature = bytes.substr(0, 3);
  if (signature == "ZWS") return ESwfRead::Unsupported;
  if (signature != "FWS" && signature != "CWS") return ESwfRead::BadSignature;
  if (bytes.size() < 8) return ESwfRead::Truncated;
  // The version is byte 3 and a little-endian u32 of the length follows it.
  TSwfBits head(bytes.substr(3, 5));
  movie.compressed = signature == "CWS";
  movie.version = head.U8();
  // The length is only stored; reading never relies on it.
  movie.file_length = head.U32();

  std::string inflated;
  std::string_view rest = bytes.substr(8);
  EInflate inflate = EInflate::Whole;
  if (movie.compressed) {
    inflate = Inflate(rest, inflated);
    // rest now points into inflated, which lives until this function returns, so it outlasts the
    // reader.
    rest = inflated;
  }
  TSwfBits in(rest);
  movie.stage = ReadSwfRect(in);
  // 8.8 fixed: 0x1800 gives 24.0 frames per second.
  movie.frame_rate = in.U16() / 256.0;
  movie.frame_count = in.U16();
  // BadCompression is returned only when zlib reported damage; inflation that is merely cut short
  // gives Truncated.
  if (in.Failed()) return inflate == EInflate::Damaged ? ESwfRead::BadCompression : ESwfRead::Truncated;
  // A frame count of 0 still gives one frame, so frames[0] exists for the tag walk.
  movie.frames.resize(std::max<size_t>(1, movie.frame_count));
  ReadTags(in, movie);
  // A Cut or Damaged inflation marks the movie truncated even when an End tag was found.
  if (inflate != EInflate::Whole) movie.truncated = true;
  return ESwfRead::Ok;
}

bool SwfDraws(const RSwfMovie& movie, const RSwfPlacement& placement) {
  if (placement.clip_depth) return false;
  const auto it = movie.shapes.find(placement.character);
  if (it == movie.shapes.end()) return false;
  const RSwfShape& shape = it->second;
  for (const RSwfStyledPath& path : shape.paths) {
    if (path.contours.empty()) continue;
    if (path.line) return true;
    // path.style indexes the shape's whole fill list, and ReadSwfShape keeps that index within it.
    const RSwfFillStyle& fill = shape.fills[path.style];
    // A gradient draws only with at least one stop, and a bitmap fill never draws.
    if (fill.kind == ESwfFill::Solid || (fill.kind != ESwfFill::Unsupported && !fill.stops.empty())) return true;
  }
  return false;
}

void TSwfDisplayList::Seek(const RSwfMovie& movie, int frame) {
  // With 10 frames, seeking to 15 shows frame 9, and anything below -1 gives -1.
  frame = std::clamp(frame, -1, static_cast<int>(movie.frames.size()) - 1);
  // Going back resets to frame -1, an empty list and a white background, and the loop below then
  // replays from frame 0.
  if (frame < frame_) {
    *this = TSwfDisplayList{};
  }
  while (frame_ < frame) {
    ++frame_;
    for (const RSwfDisplayOp& op : movie.frames[static_cast<size_t>(frame_)].ops) Apply(op);
  }
}

void TSwfDisplayList::Apply(const RSwfDisplayOp& op) {
  switch (op.kind) {
    case RSwfDisplayOp::Background:
      background_ = op.background;
      return;
    case RSwfDisplayOp::Remove:
      // Erasing a depth that is empty does nothing.
      items_.erase(op.depth);
      return;
    case RSwfDisplayOp::Place:
      break;
  }
  auto it = items_.find(op.depth);
  if (!op.move || it == items_.end()) {
    // A new placement; a move of an empty depth places only with a character.
    if (!op.character) return;
    // insert_or_assign replaces whatever stood at the depth with default values, so a placement
    // without move never keeps the old matrix or colour transform.
    it = items_.insert_or_assign(op.depth, RSwfPlacement{}).first;
  }
  RSwfPlacement& p = it->second;
  if (op.character) p.character = *op.character;
  if (op.matrix) p.matrix = *op.matrix;
  if (op.color_transform) p.color_transform = *op.color_transform;
  // A clip depth, once set, is never cleared by a later op.
  if (op.clip_depth) p.clip_depth = op.clip_depth;
}

}  // namespace remont
