// The base name of an export's files: save directory + "Tervika-" + the
// local date and time the export started, "ddmmyy_hhmmss", no extension.
#pragma once

#include <QDateTime>
#include <QString>

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started);
