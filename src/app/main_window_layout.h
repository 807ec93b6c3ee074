// Places every control of the main window by name, with its caption and
// initial state. The window's handlers find them again by name.
#pragma once

class QWidget;

namespace app {

void CreateMainWindowControls(QWidget* window);

}  // namespace app
