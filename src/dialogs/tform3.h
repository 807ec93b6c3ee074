// The channel-1 marker dialog.
#pragma once

#include "dialogs/marker_dialog.h"

namespace dialogs {

class TForm3 : public MarkerDialog {
  Q_OBJECT
public:
  TForm3(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);
};

}  // namespace dialogs
