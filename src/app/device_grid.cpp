#include "app/device_grid.h"

#include "workspace/device_table.h"
#include "workspace/workspace.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace app {

namespace {

constexpr int kRowHeight = 21;
constexpr int kTextMargin = 2;
constexpr qreal kHeldBackOpacity = 0.35;
constexpr int kFrameWidth = 2;

QColor FromRgbColour(workspace::RgbColour colour) {
  return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Header row: the header band and white bold Arial 10 text, centred.
class GridHeader : public QHeaderView {
public:
  GridHeader(DeviceGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    painter->save();
    painter->drawPixmap(rect, grid_->images().HeaderImage);
    QFont font("Arial");
    font.setPointSize(10);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QTableWidgetItem* item = grid_->horizontalHeaderItem(logicalIndex);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, item ? item->text() : QString());
    painter->restore();
  }

private:
  DeviceGrid* grid_;
};

class GridCellPainter : public QStyledItemDelegate {
public:
  GridCellPainter(DeviceGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const workspace::Workspace* ws = grid_->workspace();
    const QRect r = option.rect;
    const int device = index.row();  // the grid's rows are the devices in order
    const int column = index.column();
    const bool currentRow = index.row() == grid_->currentRow();
    const QString text = index.data().toString();
    const QRect textRect = r.adjusted(kTextMargin, 0, -kTextMargin, 0);

    painter->save();
    painter->fillRect(r, grid_->palette().base());
    painter->setPen(Qt::black);
    const auto highlighted = [&](QColor pen, Qt::Alignment horizontal) {
      painter->drawPixmap(r, grid_->images().RowHighlightImage);
      painter->setPen(pen);
      painter->drawText(textRect, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    switch (column) {
      case ColumnSelect: {
        const bool known = ws && ws->HasDevice(device);
        const bool selected = known && ws->devices[std::size_t(device)].exportMark;
        // A mark the refresh holds back until the device can be exported again: the mark, faded.
        const bool heldBack = known && ws->devices[std::size_t(device)].markTaken != 0;
        const QPoint at(r.left() + grid_->columnWidth(ColumnSelect) / 2 - 8, r.top() + kRowHeight / 2 - 8);
        if (heldBack) painter->setOpacity(kHeldBackOpacity);
        painter->drawPixmap(at, selected || heldBack ? grid_->images().SelectedIcon : grid_->images().UnselectedIcon);
        break;
      }
      case ColumnChannel1:
      case ColumnChannel2: {
        const int channel = column == ColumnChannel1 ? 1 : 2;
        if (ws && ws->HasChannel(device, channel)) {
          painter->fillRect(r, FromRgbColour(ws->devices[std::size_t(device)].Channel(channel).lineColour));
        } else {
          // A channel the device does not have: no colour to show or choose.
          painter->setPen(grid_->palette().color(QPalette::Disabled, QPalette::Text));
          painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8("—"));
        }
        break;
      }
      case ColumnInterval:
        if (grid_->IsMarked(device)) {
          highlighted(Qt::red, Qt::AlignHCenter);
          break;
        }
        [[fallthrough]];
      default:
        if (currentRow)
          highlighted(Qt::blue, Qt::AlignLeft);
        else
          painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    if (index == grid_->currentIndex()) PaintCurrentCellFrame(painter, r);
    painter->restore();
  }

private:
  // The cell Enter and a click act on: a frame in the highlight colour with
  // a white line inside, seen on the text cells and on every curve colour.
  void PaintCurrentCellFrame(QPainter* painter, const QRect& r) const {
    painter->setOpacity(1.0);
    painter->setBrush(Qt::NoBrush);
    const QColor frame = grid_->hasFocus() ? grid_->palette().color(QPalette::Active, QPalette::Highlight)
                                           : grid_->palette().color(QPalette::Disabled, QPalette::Text);
    painter->setPen(QPen(frame, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(r).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0, -kFrameWidth / 2.0));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(QRectF(r).adjusted(kFrameWidth + 0.5, kFrameWidth + 0.5, -kFrameWidth - 0.5, -kFrameWidth - 0.5));
  }

  DeviceGrid* grid_;
};

}  // namespace

DeviceGrid::DeviceGrid(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new GridHeader(this));
  setItemDelegate(new GridCellPainter(this));
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setTabKeyNavigation(false);  // Tab leaves the grid for the next control
  TakeImages();
}

// Presses beside the cells (below the last row) are not a click on a device.
void DeviceGrid::mousePressEvent(QMouseEvent* event) {
  QTableWidget::mousePressEvent(event);
  pressedOnCell_ = indexAt(event->position().toPoint()).isValid();
  if (pressedOnCell_) emit MousePressed();
}

void DeviceGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (pressedOnCell_) emit MouseReleased();
  pressedOnCell_ = false;
}

// The arrow keys move the current cell as the table does; Space and Enter
// stand for the mouse on the current cell.
void DeviceGrid::keyPressEvent(QKeyEvent* event) {
  const bool onRow = currentRow() >= 0 && event->modifiers() == Qt::NoModifier;
  if (onRow && event->key() == Qt::Key_Space) {
    if (!event->isAutoRepeat()) emit SpacePressed();
  } else if (onRow && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (!event->isAutoRepeat()) emit EnterPressed();
  } else {
    QTableWidget::keyPressEvent(event);
  }
  emit KeyActivity();
}

void DeviceGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableWidget::keyReleaseEvent(event);
  emit KeyActivity();
}

// Over a mark the refresh holds back, the grid says why and what brings it back.
bool DeviceGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && workspace_) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const bool explained = index.isValid() && (index.column() == ColumnSelect || index.column() == ColumnInterval);
    const QString text = explained ? workspace::HeldBackMarkText(*workspace_, index.row()) : QString();
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    return true;
  }
  return QTableWidget::viewportEvent(event);
}

}  // namespace app
