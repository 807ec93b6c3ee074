// The channel-2 marker dialog.
#pragma once

#include <QDialog>

class Workspace;
class Prompts;

class TForm8 : public QDialog {
  Q_OBJECT
public:
  TForm8(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

private:
  Workspace& workspace_;
  Prompts& prompts_;
};
