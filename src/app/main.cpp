// Tervika: charts from the records of temperature loggers.
#include "app/app_resources.h"
#include "app/qt_prompts.h"
#include "app/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
  app_resources::PreferRussianDates();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Tervika");
  QApplication::setStyle("Windows");  // the classic look the users know
  QApplication::setDesktopFileName(TERVIKA_APP_ID);
  QApplication::setWindowIcon(app_resources::ProgramIcon());
  for (const QString& problem : app_resources::InstallInto(application)) qWarning("%s", qPrintable(problem));
  QtPrompts prompts;
  ProgramPaths paths = ProgramPaths::FromApplication();
  paths.installed = app_resources::RunsInstalled();
  TForm1 form1(prompts, paths);
  prompts.SetParent(&form1);
  form1.show();
  return application.exec();
}
