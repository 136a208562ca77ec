#include "platform/qt/drop_box.h"

#include <algorithm>

#include <QHeaderView>
#include <QScreen>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/list_table_model.h"
#include "platform/qt/placement.h"

namespace vx::qt {

DropRows::DropRows(QWidget* parent) : QTableView(parent) {
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(true);
    setMouseTracking(true);
}

int DropRows::neededWidth(int column) const {
    const QHeaderView* header = horizontalHeader();
    return std::max(sizeHintForColumn(column), header->isVisible() ? header->sectionSizeHint(column) : 0);
}

QModelIndex DropRows::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model() ? model()->rowCount() : 0;
    const int column = std::max(0, currentIndex().column());
    if (rows > 0 && action == MoveHome) return model()->index(0, column);
    if (rows > 0 && action == MoveEnd) return model()->index(rows - 1, column);
    return QTableView::moveCursor(action, modifiers);
}

// The combo box chooses its popup's current row when the button comes up; the wheel
// moves the rows without moving the pointer, so the row under it is made current here.
void DropRows::mousePressEvent(QMouseEvent* e) {
    if (const QModelIndex at = indexAt(e->position().toPoint()); at.isValid())
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTableView::mousePressEvent(e);
}

void DropRows::mouseReleaseEvent(QMouseEvent* e) {
    if (const QModelIndex at = indexAt(e->position().toPoint()); at.isValid() && at.row() != currentIndex().row())
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTableView::mouseReleaseEvent(e);
}

DropBox::DropBox() : rows_(new DropRows(this)) {
    setView(rows_);
    // The list's own cell painting: the combo box's menu look indents and clips the first column.
    rows_->setItemDelegate(new CellDelegate(rows_));
    setFocusPolicy(Qt::StrongFocus);
}

void DropBox::showPopup() {
    QComboBox::showPopup();
    refilled();
}

void DropBox::refilled() {
    if (!rows_->isVisible()) return;
    fitPopupToColumns();
    markCurrent();
}

// The combo box makes its popup as wide as itself or its shown column's texts; the other
// columns would be cut. Shown, the rows can be measured: hidden, a column is as wide as its title.
void DropBox::fitPopupToColumns() {
    QWidget* popup = rows_->window();
    rows_->resizeColumnsToContents();
    const QHeaderView* header = rows_->horizontalHeader();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c)) columns += rows_->neededWidth(c);
    // Besides the columns the popup holds its frame and the scroll bar.
    const int need = columns + popup->width() - rows_->viewport()->width();
    if (need <= popup->width()) return;
    QRect wider = popup->geometry();
    wider.setWidth(need);
    popup->setGeometry(pulledInside(wider, popup->screen()->availableGeometry()));
}

void DropBox::markCurrent() {
    if (currentIndex() < 0) return;
    const QModelIndex current = model()->index(currentIndex(), modelColumn());
    rows_->selectionModel()->setCurrentIndex(current,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    rows_->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// A turn of the wheel over a closed box never changes its choice.
void DropBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

}  // namespace vx::qt
