// Where the program finds the data it ships with or borrows from the system:
// Qt's own translations, the Tahoma-metric font and the help page the
// About box opens. One function per resource; each looks beside the program first and
// falls back to where Debian's packages put it.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QIcon;

namespace app {

// Folder holding Qt's translations (qtbase_ru.qm and its companions).
QString QtTranslationsDirectory();

// The Tahoma-metric font files (regular and bold) that exist.
QStringList TahomaFontFiles();

// The Russian help page (HTML) the About box's documentation link opens.
QString HelpPage();

// Whether the program runs from the bin folder of an install prefix: its menu
// entry lies in the prefix's share/applications.
bool RunsInstalled();

// The program's icon from the icon theme, which is also looked for in the
// share/icons folder beside the program's bin folder (any install prefix).
QIcon ProgramIcon();

// In a C (or POSIX) locale, makes the environment's date and time category
// Russian, so that Qt's standard dialogs show dates in Russian; numbers keep
// the environment's format. Call before the application object exists.
void PreferRussianDates();

// Makes Russian the default locale (dates, sizes), loads Qt's Russian
// translations into the application and registers the
// Tahoma fonts with it, whatever the locale: the program speaks Russian.
// Returns what could not be loaded, one line each (empty when all is well).
QStringList InstallInto(QCoreApplication& application);

}  // namespace app
