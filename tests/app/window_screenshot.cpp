// Saves a picture of the main window: window_screenshot OUT.png [PROGRAM_DIR]
// PROGRAM_DIR may hold a Tervika.ini whose files are restored first.
#include "app/tform1.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle("Windows");
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [PROGRAM_DIR]\n", argv[0]);
    return 2;
  }
  QTemporaryDir empty;
  const QString programDirectory = argc > 2 ? QString::fromLocal8Bit(argv[2]) : empty.path();
  ScriptedPrompts prompts;
  TForm1 form(prompts, ProgramPaths{programDirectory, empty.path() + "/config"});
  form.show();
  QApplication::processEvents();
  for (const QString& message : prompts.messages) std::fprintf(stderr, "%s\n", qPrintable(message));
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
