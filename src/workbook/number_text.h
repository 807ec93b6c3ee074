// Reading number texts as the spreadsheet takes them.
#pragma once

#include <QLocale>
#include <QStringView>
#include <optional>

namespace workbook {

// "23.456000000000", "-0.5", "1e3": a decimal number with a full stop; no
// group separators, blanks around it allowed. Nothing for any other text.
std::optional<double> ParseFullStopNumber(QStringView text);
// A number typed in the locale's format ("23,5" in Russian).
std::optional<double> ParseLocaleNumber(QStringView text, const QLocale& locale);

}  // namespace workbook
