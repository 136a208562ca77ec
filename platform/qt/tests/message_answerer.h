#pragma once
// Answers every message box as the user does, with a chosen button (the box's
// first one unless told), and notes each box as "caption: text".

#include <QApplication>
#include <QMessageBox>
#include <QObject>

#include <string>
#include <vector>

namespace vx::qt::testing {

class MessageAnswerer : public QObject {
public:
    MessageAnswerer() { qApp->installEventFilter(this); }
    std::vector<std::string> shown;
    QMessageBox::StandardButton button = QMessageBox::NoButton;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace vx::qt::testing
