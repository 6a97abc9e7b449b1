// The demo's photo strip and animation, drawn into the staging copy of the
// manual beside the other pictures (see draw_pictures.cpp).
#pragma once

#include <QString>

// The photos of the front brake pad replacement (pages/img/pads/: step1..6.jpg,
// their thumbnails thumb1..6.jpg and the strip's arrows) and the animated
// engine of the start page (pages/img/engine.gif). The number of pictures
// that could not be written.
int DrawPhotosAndAnimation(const QString& manual_dir);
