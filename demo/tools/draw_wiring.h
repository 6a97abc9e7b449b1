// The demo's wiring diagrams, drawn into the staging copy of the manual beside
// the other pictures (see draw_pictures.cpp).
#pragma once

#include <QString>

// The diagrams of the wiring chapter (pages/img/wiring_*.png) and the
// chapter's tree icon (icons/wiring.bmp). The number of pictures that could
// not be written.
int DrawWiringDiagrams(const QString& manual_dir);
