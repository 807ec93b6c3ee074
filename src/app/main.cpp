// Tervika: charts from the records of temperature loggers.
#include "app/app_resources.h"
#include "app/qt_prompts.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
  app::PreferRussianDates();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Tervika");
  QApplication::setStyle("Windows");  // the classic look the users know
  QApplication::setDesktopFileName(TERVIKA_APP_ID);
  QApplication::setWindowIcon(app::ProgramIcon());
  // Problems reported by InstallInto() are only logged, and start-up goes on.
  for (const QString& problem : app::InstallInto(application)) qWarning("%s", qPrintable(problem));
  app::QtPrompts prompts;
  workspace::ProgramPaths paths = workspace::ProgramPaths::FromApplication();
  // paths.installed is set from RunsInstalled() before the window reads the paths.
  paths.installed = app::RunsInstalled();
  app::MainWindow window(prompts, paths);
  // The prompts are made before the window that uses them, and take it as parent once it exists.
  prompts.SetParent(&window);
  window.show();
  return application.exec();
}
