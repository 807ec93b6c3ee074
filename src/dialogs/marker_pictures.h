// The small black outline pictures of the nine marker shapes.
#pragma once

#include <QPixmap>

namespace dialogs {

// Picture of marker shape 1..workspace::kMarkerShapeCount on a transparent background, `size` pixels square.
QPixmap MarkerPicture(int shape, QSize size);

}  // namespace dialogs
