#include "elements/qt/SkGif.h"

#include <QBuffer>
#include <QMovie>

#include "archive/Pack.h"
#include "elements/qt/ElementClass.h"

namespace remont {

TSkGif::TSkGif(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

TSkGif::~TSkGif() { Clear(); }

void TSkGif::Clear() {
  setMovie(nullptr);
  // The movie reads from the buffer, which reads the bytes: they go in that order.
  delete movie_;
  movie_ = nullptr;
  delete buffer_;
  buffer_ = nullptr;
  bytes_.clear();
}

void TSkGif::LoadGif(const std::string& name) {
  if (name.empty() || name == name_) return;
  name_ = name;
  const TPack pack(name);
  Clear();
  if (pack.Empty()) return;
  bytes_ = QByteArray(pack.Data(), static_cast<qsizetype>(pack.Size()));
  buffer_ = new QBuffer(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  movie_ = new QMovie(buffer_, "gif");
  setMovie(movie_);
  movie_->start();
}

namespace {

RElementClass MakeGifClass() {
  RElementClass c;
  c.Type = "gif";
  c.Make = [](QWidget* parent, const std::string&, TElementHost&) { return new TSkGif(parent); };
  c.Keys = {
      Key<TSkGif>("load", [](TSkGif& g, const TKeyValue& v) { g.LoadGif(v.Text()); }),
      AnchorKey(),
  };
  // A press moves the window when the window's moving key is on.
  c.AfterEachKey = [](QObject& o, TElementHost& host) { AttachWindowDrag(o, host); };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeGifClass());

}  // namespace remont
