// The graph settings dialog: time-axis division, each channel's axis
// division and limits, and the vertical grid lines. Shows the workspace's
// graph settings when shown; "OK" checks every entry and stores them all at
// once, or refuses the first wrong one with its box focused and stores
// nothing. "Отмена", Esc and the window's close button leave GraphSettings
// as they are and put the controls back as they were shown.
#pragma once

#include "workspace/workspace.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

// One channel's axis: its division, and its maximum and minimum, each either
// "Автоматически" or the fixed value typed beside a caption-less box.
struct AxisControls {
  QGroupBox* frame = nullptr;
  QGroupBox* divisionBox = nullptr;
  QCheckBox* divisionAutoCheck = nullptr;
  QCheckBox* divisionFixedCheck = nullptr;
  QLineEdit* divisionEdit = nullptr;
  QGroupBox* limitsBox = nullptr;
  QCheckBox* limitsAutoCheck = nullptr;
  QCheckBox* limitsFixedCheck = nullptr;
  QLabel* maxLabel = nullptr;
  QLineEdit* maxEdit = nullptr;
  QLabel* minLabel = nullptr;
  QLineEdit* minEdit = nullptr;
};

// The dialog's controls, by role.
struct GraphSettingsControls {
  QGroupBox* timeBox = nullptr;              // "Цена деления оси Время"
  std::array<QRadioButton*, 4> timeItems{};  // "Автоматически", then minutes, hours, days
  std::array<QComboBox*, 3> timeLists{};     // the number of minutes, hours, days
  QCheckBox* verticalGridCheck = nullptr;    // "Вертикальные линии сетки"
  std::array<AxisControls, 2> channels;      // channel 1, channel 2
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
};

class GraphSettingsDialog : public QDialog {
  Q_OBJECT
public:
  GraphSettingsDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);

  const GraphSettingsControls& controls() const { return controls_; }

  // Locale whose decimal separator numbers are shown and parsed with.
  void SetLocale(const QLocale& locale) { locale_ = locale; }

  // Accepting checks and stores the entries, and keeps the dialog open
  // while one is wrong; rejecting restores the controls.
  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // An "Автоматически" box and its caption-less partner for the fixed choice.
  struct CheckBoxPair {
    QCheckBox* automatic;
    QCheckBox* fixed;
    QList<QWidget*> fixedControls;  // enabled while the fixed choice is checked
  };
  struct AxisDivision {
    int pair;  // index into pairs_
    QLineEdit* edit;
    double workspace::GraphSettings::*step;
    int channel;
  };
  struct AxisLimits {
    int pair;
    QLineEdit* max;
    QLineEdit* min;
    bool workspace::GraphSettings::*autoFlag;
    double workspace::GraphSettings::*maxValue;
    double workspace::GraphSettings::*minValue;
    int channel;
  };
  struct ChannelLayout;
  // What the user can change, as it was when the dialog was shown.
  struct ShownControls {
    int timeItem = 0;
    QStringList timeTexts;
    bool grid = false;
    std::vector<bool> automatic;  // by pair
    QStringList editTexts;        // divisions, then max and min of each channel
  };
  struct TimeUnit {
    QComboBox* list;
    double perDay;  // how many of the unit make one day
    const char* abbreviation;
  };

  void BuildTimeControls();
  void BuildChannelControls(const ChannelLayout& layout, AxisControls& axis);
  int PairWith(QCheckBox* automatic, QCheckBox* fixed, QList<QWidget*> fixedControls);
  static void SetAutomatic(const CheckBoxPair& pair, bool automatic);
  void EnableTimeList(int item);  // the list of the checked time unit only

  void ShowStoredSettings();
  // Chooses the largest unit that holds the time step `days` whole (minutes
  // for any other) and shows the step in it.
  void ShowTimeStep(double days);
  bool StoreSettings();
  bool ReadDivision(const AxisDivision& division, workspace::GraphSettings& settings);
  bool ReadLimits(const AxisLimits& limits, workspace::GraphSettings& settings);
  bool ReadTimeDivision(workspace::GraphSettings& settings);
  // Shows the message and focuses `box`; always false.
  bool Refuse(QWidget* box, const QString& message);
  std::optional<double> ReadNumber(const QString& text) const;
  ShownControls Controls() const;
  void RestoreControls(const ShownControls& shown);

  workspace::Workspace& workspace_;
  workspace::Prompts& prompts_;
  QLocale locale_ = QLocale::system();

  GraphSettingsControls controls_;
  QButtonGroup* timeItems_ = nullptr;  // id 0 "Автоматически", then the units
  std::vector<TimeUnit> timeUnits_;    // by time item - 1
  std::vector<CheckBoxPair> pairs_;
  std::vector<AxisDivision> divisions_;
  std::vector<AxisLimits> limits_;
  ShownControls shown_;
};

}  // namespace dialogs
