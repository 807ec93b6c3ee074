// The About box's picture: a small chart with two logger curves and a thermometer.
#pragma once

#include <QPixmap>

namespace dialogs {

QPixmap AboutPicture(QSize size);

}  // namespace dialogs
