// The channel-1 marker dialog.
#pragma once

#include <QDialog>

class Workspace;
class Prompts;

class TForm3 : public QDialog {
  Q_OBJECT
public:
  TForm3(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

private:
  Workspace& workspace_;
  Prompts& prompts_;
};
