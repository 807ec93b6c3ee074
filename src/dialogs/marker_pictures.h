// The small black outline pictures of the nine marker shapes.
#pragma once

#include <QPixmap>

namespace dialogs {

constexpr int kMarkerShapeCount = 9;  // shapes 1..9; 0 means no marker

// Picture of marker shape 1..9 on a transparent background, `size` pixels square.
QPixmap MarkerPicture(int shape, QSize size);

}  // namespace dialogs
