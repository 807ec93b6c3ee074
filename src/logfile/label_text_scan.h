// The label viewer's scan: the file from its first line as decoded text.
#pragma once

#include "logfile/logfile.h"

#include <QString>
#include <QStringList>

namespace logfile {

// Header lines for the label viewer: every line up to the data header.
QStringList LabelTextScan(const QString& path);
QStringList LabelTextScan(const LoggerFileBytes& file);

}  // namespace logfile
