// Saves a picture of the main window:
//   window_screenshot OUT.png [PROGRAM_DIR [ROW [START_DATE_ITEM]]]
// PROGRAM_DIR may hold a Tervika.ini whose files are restored first; ROW
// makes that device current; START_DATE_ITEM picks the range's start date.
#include "app/app_resources.h"
#include "app/tform1.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle("Windows");
  app_resources::InstallInto(application);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [PROGRAM_DIR]\n", argv[0]);
    return 2;
  }
  QTemporaryDir empty;
  const QString programDirectory = argc > 2 ? QString::fromLocal8Bit(argv[2]) : empty.path();
  ScriptedPrompts prompts;
  TForm1 form(prompts, ProgramPaths{programDirectory, empty.path() + "/config"});
  form.show();
  for (int wait = 0; wait < 100 && form.RestorePending(); ++wait) QApplication::processEvents(QEventLoop::AllEvents, 50);
  auto* grid = form.findChild<QTableWidget*>("StringGrid1");
  if (argc > 3) {
    grid->setCurrentCell(QString(argv[3]).toInt() - 1, 1);
    form.RefreshGrid();
  }
  if (argc > 4) form.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(QString(argv[4]).toInt());
  QApplication::processEvents();
  for (const QString& message : prompts.messages) std::fprintf(stderr, "%s\n", qPrintable(message));
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
