// The channel-2 marker dialog.
#pragma once

#include "dialogs/marker_dialog.h"

namespace dialogs {

class TForm8 : public MarkerDialog {
  Q_OBJECT
public:
  TForm8(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);
};

}  // namespace dialogs
