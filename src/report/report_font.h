// The printed report: its pages, tables and fonts.
// The font of the printed report: the Tahoma-metric face the main window
// uses (Wine's Tahoma, with Cyrillic), loaded from the program's "fonts"
// folder or the system's Wine fonts when the font system lacks it; a
// common sans-serif face with Cyrillic when neither is there.
#pragma once

#include <QString>

namespace report {

QString ReportFontFamily();

}  // namespace report
