// Number texts of the export. A computed value is what its value text reads
// back as: a fixed-point text with a full stop and exactly twelve decimals,
// rounded to eight significant digits. Typed coefficients and logged values
// are read after their full stops are replaced by the locale's decimal
// separator.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace export_ {

// 23.456 -> "23.456000000000", -0.5 -> "-0.500000000000",
// 123456789 -> "123456790.000000000000". The value must be finite.
QString ValueText(double value);

// The number ValueText(value) reads back as, without making the text.
double RoundedValue(double value);

// The number a text stands for, with `decimalSeparator` as the decimal point
// (a full stop counts as one too, since it is replaced by the separator).
// Blanks and control characters around the number are allowed. Nothing when
// the text is not a finite decimal number.
std::optional<double> ParseNumberText(QStringView text, QChar decimalSeparator);
// The same over the bytes of a logger file's line in either of its
// encodings. A separator beyond ASCII is not seen in bytes: a text holding
// one, or any byte beyond ASCII, reads as no number here.
std::optional<double> ParseNumberBytes(std::string_view bytes, QChar decimalSeparator);

}  // namespace export_
