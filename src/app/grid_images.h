// The pictures of the device grid: the header band, the highlight of the
// current row and the two selection boxes of column "X".
#pragma once

#include <QPixmap>

namespace app {

struct GridImages {
  QPixmap HeaderImage;        // stretched over every header cell
  QPixmap RowHighlightImage;  // stretched under the current row's texts and marked intervals
  QPixmap UnselectedIcon;     // 16 x 16, device not exported
  QPixmap SelectedIcon;       // 16 x 16, device exported
};

GridImages MakeGridImages();

}  // namespace app
