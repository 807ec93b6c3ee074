// The channel marker dialog: shape, colour, background colour and size of
// the marker on one channel's curve, for the device workspace.dialogDevice.
// Channel 1's dialog and channel 2's differ in their size and background.
#pragma once

#include "workspace/chart_value_checks.h"
#include "workspace/workspace.h"

#include <QDialog>
#include <QSize>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class ColourBox;

// What differs between the two channels' dialogs.
struct MarkerChannel {
  const char* caption;  // "Канал 1"; the title adds the device while the dialog is open
  int channel;
  QSize clientSize;
  bool whiteWindow;  // otherwise the system's button-face colour
};

// The dialog's controls, by role.
struct MarkerDialogControls {
  QGroupBox* frame = nullptr;                                                  // "Маркер"
  std::array<QLabel*, workspace::kMarkerShapeCount> pictures{};                // by shape - 1
  std::array<QRadioButton*, workspace::kMarkerShapeCount + 1> shapeButtons{};  // by shape, 0 = "без маркера"
  QLabel* colourLabel = nullptr;
  ColourBox* colourBox = nullptr;
  QLabel* backgroundLabel = nullptr;
  ColourBox* backgroundBox = nullptr;
  QLabel* sizeLabel = nullptr;
  QLineEdit* sizeEdit = nullptr;
  QPushButton* okButton = nullptr;
};

class MarkerDialog : public QDialog {
  Q_OBJECT
public:
  // The dialog of channel 1 or 2.
  MarkerDialog(int channel, workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);

  const MarkerDialogControls& controls() const { return controls_; }

  // Brings the colour and size boxes in line with the checked shape button.
  void RefreshMarkerControls();

  // Closing stores the shape and size; a size that is not a whole number or
  // that the chart does not take keeps the dialog open with its box focused,
  // and nothing of the two is stored.
  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BuildControls();
  void LoadStoredMarker();  // checks the device's stored shape, shows its colours and size
  void ChooseColour();
  void ChooseBackground();
  bool StoreShapeAndSize();

  // The marker the dialog edits: the device's, or a spare one while no device is loaded.
  workspace::Marker& Stored();

  const MarkerChannel& channel_;
  workspace::Workspace& workspace_;
  workspace::Prompts& prompts_;
  workspace::Marker spare_;

  MarkerDialogControls controls_;
  QButtonGroup* shapeButtons_ = nullptr;  // id = shape number, 0 = "без маркера"
  QList<QWidget*> shapeSettings_;         // shown only while a shape is checked
  workspace::RgbColour lastColour_ = 0;   // last choice of each colour dialog
  workspace::RgbColour lastBackground_ = 0;
};

}  // namespace dialogs
