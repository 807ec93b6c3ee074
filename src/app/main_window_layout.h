// Every control of the main window, typed and named by its role, placed with
// its caption and initial state. The window's handlers and the tests reach
// the controls through this record.
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace app {

class DeviceGrid;

// The panel of one channel of the device the grid shows: its switch, curve
// name, coefficients and, for channel 2, smoothing; below them the file's
// limits and excursions of that channel.
struct ChannelPanel {
  QGroupBox* box = nullptr;
  QCheckBox* switchCheck = nullptr;  // "Вкл/Выкл"
  QLabel* curveNameLabel = nullptr;
  QLineEdit* curveNameEdit = nullptr;
  QLabel* smoothingLabel = nullptr;    // channel 2 only
  QLineEdit* smoothingEdit = nullptr;  // channel 2 only
  QLabel* formulaLabel = nullptr;      // "Коэффициент T = at + b"
  QLabel* factorLabel = nullptr;
  QLineEdit* factorEdit = nullptr;
  QLabel* offsetLabel = nullptr;
  QLineEdit* offsetEdit = nullptr;
  QGroupBox* limitsBox = nullptr;
  QLabel* upperLimitLabel = nullptr;
  QLabel* lowerLimitLabel = nullptr;
  QLabel* excursionsLabel = nullptr;
};

// The four selectors of one end of the visualised range.
struct RangeEnd {
  QComboBox* date = nullptr;
  QComboBox* hour = nullptr;
  QComboBox* minute = nullptr;
  QComboBox* second = nullptr;
};

struct MainWindowControls {
  DeviceGrid* grid = nullptr;
  std::array<ChannelPanel, 2> channels;  // channel 1, channel 2

  QGroupBox* allChannelsBox = nullptr;  // "Канал": each channel for every device
  std::array<QCheckBox*, 2> allChannelChecks{};

  QGroupBox* channel2ModeBox = nullptr;  // "Вид данных второго канала"
  QCheckBox* actualValuesCheck = nullptr;
  QCheckBox* relativeValuesCheck = nullptr;
  QLabel* channel2AxisLabel = nullptr;
  QLineEdit* channel2AxisEdit = nullptr;

  QProgressBar* progressBar = nullptr;
  QPushButton* stopExportButton = nullptr;  // "Отмена" at the bar's right end during an export

  QLabel* titleLabel = nullptr;
  QLineEdit* titleEdit = nullptr;
  QLabel* saveDirectoryLabel = nullptr;
  QLineEdit* saveDirectoryEdit = nullptr;
  QPushButton* chooseSaveDirectoryButton = nullptr;  // "..."
  QLabel* loadDirectoryLabel = nullptr;
  QLineEdit* loadDirectoryEdit = nullptr;
  QPushButton* loadFilesButton = nullptr;

  QGroupBox* rangeBox = nullptr;  // "Визуализируемый диапазон"
  QLabel* rangeFromLabel = nullptr;
  RangeEnd rangeFrom;
  QLabel* rangeToLabel = nullptr;
  RangeEnd rangeTo;
  QPushButton* wholeRangeButton = nullptr;

  QPushButton* graphSettingsButton = nullptr;
  QPushButton* previewButton = nullptr;
  QCheckBox* pdfCopyCheck = nullptr;
  QCheckBox* statisticsCheck = nullptr;  // "Пределы и статистика"
  QCheckBox* reportCheck = nullptr;
  QPushButton* resetButton = nullptr;
  QPushButton* exportButton = nullptr;  // "Excel"
  QPushButton* aboutButton = nullptr;
  QPushButton* quitButton = nullptr;

  // The eight range selectors: the start's date, hour, minute and second, then the end's.
  std::array<QComboBox*, 8> RangeSelectors() const {
    return {rangeFrom.date, rangeFrom.hour, rangeFrom.minute, rangeFrom.second,
            rangeTo.date,   rangeTo.hour,   rangeTo.minute,   rangeTo.second};
  }
};

// Makes the controls as children of `window`, in the order the keyboard
// focus moves through them.
MainWindowControls CreateMainWindowControls(QWidget* window);

}  // namespace app
