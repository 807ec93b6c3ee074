// Numbers typed into and shown by the settings dialogs, in a given locale's
// format (its decimal separator, no digit grouping).
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace dialogs {

// The text as a finite number in the locale's format; nothing when it is not one.
std::optional<double> ParseLocaleNumber(const QLocale& locale, const QString& text);

// General format with up to 15 significant digits: 2.5 -> "2,5" in a comma locale.
QString FormatLocaleNumber(const QLocale& locale, double value);

}  // namespace dialogs
