// TSkGif: the animated picture (description type "gif"). Plays one GIF file
// of the manual, read through the archive, from its first frame as soon as it
// is loaded, at the element's top left; it raises no command. With the
// window's moving key on, a press on it moves the window.
#pragma once

#include <QByteArray>
#include <QLabel>
#include <string>

#include "elements/qt/Element.h"

class QBuffer;
class QMovie;

namespace remont {

class TSkGif : public QLabel, public TElement {
  Q_OBJECT

 public:
  explicit TSkGif(QWidget* parent = nullptr);
  ~TSkGif() override;

  // Key load: an empty name, or the name already shown, changes nothing (the
  // archive is not read again). A missing or empty file shows nothing.
  void LoadGif(const std::string& name);
  const std::string& GifName() const { return name_; }
  // The animation shown; nullptr while none is.
  QMovie* Movie() const { return movie_; }

 private:
  void Clear();

  std::string name_;
  QByteArray bytes_;
  QBuffer* buffer_ = nullptr;
  QMovie* movie_ = nullptr;
};

}  // namespace remont
