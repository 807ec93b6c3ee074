// The graph settings dialog: time-axis division, each channel's axis
// division and limits, and the vertical grid lines. Shows the workspace's
// GraphSettings when shown and checks and stores the entries when closed.
#pragma once

#include "workspace/workspace.h"

#include <QDialog>
#include <QLocale>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

class TForm4 : public QDialog {
  Q_OBJECT
public:
  TForm4(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

  // Locale whose decimal separator numbers are shown and parsed with.
  void SetLocale(const QLocale& locale) { locale_ = locale; }

  // Closing checks and stores the entries; a time division that is not a
  // number keeps the dialog open.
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
    double GraphSettingsRecord::*step;
    const char* badTextMessage;
  };
  struct AxisLimits {
    int pair;
    QLineEdit* max;
    QLineEdit* min;
    QString GraphSettingsRecord::*autoFlag;
    double GraphSettingsRecord::*maxValue;
    double GraphSettingsRecord::*minValue;
  };
  struct ChannelLayout;
  struct TimeUnit {
    QComboBox* list;
    double perDay;  // how many of the unit make one day
  };

  void BuildTimeControls();
  void BuildChannelControls(const ChannelLayout& layout);
  int PairWith(QCheckBox* automatic, QCheckBox* fixed, QList<QWidget*> fixedControls);
  static void SetAutomatic(const CheckBoxPair& pair, bool automatic);
  void RadioGroup1Click(int item);

  void FormShow();
  bool StoreSettings();
  void StoreDivision(const AxisDivision& division);
  void StoreLimits(const AxisLimits& limits);
  bool StoreTimeDivision();

  Workspace& workspace_;
  Prompts& prompts_;
  QLocale locale_ = QLocale::system();

  QButtonGroup* radioGroup1_ = nullptr;  // id 0 "Автоматически", then the units
  std::vector<TimeUnit> timeUnits_;      // by radio item - 1
  QCheckBox* checkBox1_ = nullptr;       // vertical grid lines
  std::vector<CheckBoxPair> pairs_;
  std::vector<AxisDivision> divisions_;
  std::vector<AxisLimits> limits_;
};
