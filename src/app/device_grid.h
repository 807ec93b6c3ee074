// The device grid: one row per device under the header row.
// Painting only paints: what it shows beyond the texts (the marked rows)
// is handed to it by the window's refresh.
#pragma once

#include "app/grid_images.h"

#include <QTableWidget>
#include <vector>

namespace workspace {
class Workspace;
}

namespace app {

// Grid columns; row 0 of the grid is its header, device rows start at 1.
enum DeviceGridColumn {
  ColumnSelect = 0,    // "X"
  ColumnFileName = 1,  // "Имя Файла"
  ColumnLabel = 2,     // "Ярлык"
  ColumnChannel1 = 3,  // "Канал 1"
  ColumnChannel2 = 4,  // "Канал 2"
  ColumnInterval = 5,  // "Интервал регистрации"
};

class DeviceGrid : public QTableWidget {
  Q_OBJECT
public:
  DeviceGrid(QWidget* parent = nullptr);

  void SetWorkspace(const workspace::Workspace* workspace) { workspace_ = workspace; }
  const workspace::Workspace* workspace() const { return workspace_; }

  // Per device: whether its interval is painted red (both channels off or outside the range).
  void SetMarkedDevices(std::vector<bool> marked) { marked_ = std::move(marked); }
  bool IsMarked(int device) const {
    return device >= 0 && device < int(marked_.size()) && marked_[std::size_t(device)];
  }

  // Takes the four pictures of the grid (again).
  void TakeImages() { images_ = MakeGridImages(); }
  const GridImages& images() const { return images_; }

signals:
  void MousePressed();   // on a cell, after the current cell moved to it
  void MouseReleased();  // after a press on a cell
  void KeyActivity();    // key down, key press and key up
  void SpacePressed();   // toggle the current row's export mark
  void EnterPressed();   // act on the current cell as a click does

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  const workspace::Workspace* workspace_ = nullptr;
  std::vector<bool> marked_;
  GridImages images_;
  bool pressedOnCell_ = false;
};

}  // namespace app
