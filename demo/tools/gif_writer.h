// A GIF89a writer for the demo's animations, since Qt reads GIF but does not
// write it: frames of one size share one palette of at most 256 colours (the
// most frequent colours of all frames; any other colour takes the nearest),
// each frame is LZW-compressed, and the animation loops for ever.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// The frames shown in turn, each for delay_cs hundredths of a second.
// False, with a message on standard error, when the file cannot be written.
bool WriteAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delay_cs);

// A picture of one frame (arrows, small signs).
inline bool WriteGif(const QString& path, const QImage& image) { return WriteAnimatedGif(path, {image}, 0); }
