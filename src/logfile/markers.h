// The line beginnings (and one contained word) by which logger files are read.
#pragma once

#include <string>
#include <string_view>

namespace logfile {

inline constexpr std::u32string_view DeviceLine = U"Устройство -";
// Checked only before any saved or read line is seen; a match marks channel 2 absent.
inline constexpr std::u32string_view OneChannelDevice = U"Устройство - 21";
inline constexpr std::u32string_view LabelHeading = U"Ярлык";
// A line beginning with this or DataRead starts the description block, where the channel and limit
// lines are taken.
inline constexpr std::u32string_view DataSaved = U"Данные сохранены";
inline constexpr std::u32string_view DataRead = U"Данные считаны";
inline constexpr std::u32string_view TemperatureChannel = U"Канал температуры";
inline constexpr std::u32string_view DataChannel = U"Канал данных";
// Matched anywhere in a channel line, not at its start; a match marks that channel absent instead
// of keeping the line.
inline constexpr std::u32string_view Absent = U"отсутствует";
inline constexpr std::u32string_view UpperTempLimit = U"Верхний температурный предел:";
inline constexpr std::u32string_view LowerTempLimit = U"Нижний температурный предел:";
// The same heading with two blanks; either spelling fills the lower temperature limit.
inline constexpr std::u32string_view LowerTempLimitTwoBlanks = U"Нижний  температурный предел:";
inline constexpr std::u32string_view TempExcursions = U"Выходы за температурные пределы";
inline constexpr std::u32string_view UpperDataLimit = U"Верхний предел канала данных:";
inline constexpr std::u32string_view LowerDataLimit = U"Нижний предел канала данных:";
inline constexpr std::u32string_view DataExcursions = U"Выходы за пределы канала данных:";
inline constexpr std::u32string_view MeasuredValuesHeader = U"Значения измеренных величин:";
// A prefix of MeasuredValuesHeader, so lines with or without the colon both open the data section.
inline constexpr std::u32string_view MeasuredValuesNoColon = U"Значения измеренных величин";
inline constexpr std::u32string_view TemperatureValuesHeader = U"Значения температуры";

inline bool BeginsWith(std::u32string_view line, std::u32string_view marker) {
  // substr stops at the line's end, so a line shorter than the marker compares unequal.
  return line.substr(0, marker.size()) == marker;
}

inline bool Contains(std::u32string_view line, std::u32string_view text) {
  return line.find(text) != std::u32string_view::npos;
}

}  // namespace logfile
