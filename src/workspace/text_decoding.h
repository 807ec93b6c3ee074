// Decoding of the program's own text files.
#pragma once

#include <QByteArray>
#include <QString>

// UTF-8 when the whole text is valid UTF-8, otherwise Windows-1251.
QString DecodeUtf8OrWindows1251(const QByteArray& bytes);
