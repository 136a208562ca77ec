/*
 * Watches every Show event in the application and, for a message box, notes "title: text" and
 * queues a click on the chosen button.
 */
#include "platform/qt/tests/message_answerer.h"

#include <QAbstractButton>

namespace vx::qt::testing {

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || e->type() != QEvent::Show) return false;
    shown.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
    QAbstractButton* pressed = button == QMessageBox::NoButton ? box->buttons().front() : box->button(button);
    // Queued, so the click comes after the box has finished showing.
    QMetaObject::invokeMethod(
        box, [pressed] { pressed->click(); }, Qt::QueuedConnection);
    return false;
}

}  // namespace vx::qt::testing
