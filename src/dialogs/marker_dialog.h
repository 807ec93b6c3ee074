// The channel marker dialog: shape, colour, background colour and size of
// the marker on one channel's curve, for the device at row CurrentDevice.
// TForm3 (channel 1) and TForm8 (channel 2) are this dialog with their own
// MarkerChannel.
#pragma once

#include "workspace/workspace.h"

#include <QDialog>
#include <QSize>

class QButtonGroup;
class QLineEdit;

namespace dialogs {

class ColourBox;

// What differs between the two channels' dialogs.
struct MarkerChannel {
  const char* objectName;
  const char* caption;  // "Канал 1"; the title adds the device while the dialog is open
  int channel;
  QSize clientSize;
  bool whiteWindow;  // otherwise the system's button-face colour
  workspace::Workspace::RowArray<int> workspace::Workspace::*shapes;
  workspace::Workspace::RowArray<int> workspace::Workspace::*colours;
  workspace::Workspace::RowArray<int> workspace::Workspace::*backgrounds;
  workspace::Workspace::RowArray<int> workspace::Workspace::*sizes;
};

class MarkerDialog : public QDialog {
  Q_OBJECT
public:
  MarkerDialog(const MarkerChannel& channel, workspace::Workspace& workspace, workspace::Prompts& prompts,
               QWidget* parent);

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
  void Button1Click();  // the loader: checks the device's stored shape
  void Edit1Click();
  void Edit2Click();
  bool StoreShapeAndSize();

  int Row() const;
  int& Stored(workspace::Workspace::RowArray<int> workspace::Workspace::*values) const;

  const MarkerChannel& channel_;
  workspace::Workspace& workspace_;
  workspace::Prompts& prompts_;

  QButtonGroup* shapeButtons_ = nullptr;  // id = shape number, 0 = "без маркера"
  ColourBox* edit1_ = nullptr;            // marker colour
  ColourBox* edit2_ = nullptr;            // background colour
  QLineEdit* edit3_ = nullptr;            // size
  QList<QWidget*> shapeSettings_;         // shown only while a shape is checked
  workspace::TColor lastColour_ = 0;      // last choice of each colour dialog
  workspace::TColor lastBackground_ = 0;
};

}  // namespace dialogs
