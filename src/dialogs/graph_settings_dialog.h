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
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dialogs {

class GraphSettingsDialog : public QDialog {
  Q_OBJECT
public:
  GraphSettingsDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);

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
  void BuildChannelControls(const ChannelLayout& layout);
  int PairWith(QCheckBox* automatic, QCheckBox* fixed, QList<QWidget*> fixedControls);
  static void SetAutomatic(const CheckBoxPair& pair, bool automatic);
  void RadioGroup1Click(int item);

  void FormShow();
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

  QButtonGroup* radioGroup1_ = nullptr;  // id 0 "Автоматически", then the units
  std::vector<TimeUnit> timeUnits_;      // by radio item - 1
  QCheckBox* checkBox1_ = nullptr;       // vertical grid lines
  std::vector<CheckBoxPair> pairs_;
  std::vector<AxisDivision> divisions_;
  std::vector<AxisLimits> limits_;
  ShownControls shown_;
};

}  // namespace dialogs
