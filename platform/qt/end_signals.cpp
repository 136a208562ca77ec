/*
 * Brings the end signals that rt::EndSignals catches into the Qt event loop: a QSocketNotifier
 * watches its descriptor, drains the pending signals and has the desktop close down. The first
 * signal also starts a single-shot timer that quits the application when it runs out.
 */
#include "platform/qt/end_signals.h"

#include <QApplication>

#include "platform/qt/main_loop.h"
#include "platform/ui/desktop.h"

namespace vx::qt {

namespace {

constexpr int kGraceMs = 5000;

}  // namespace

EndSignals::EndSignals(MainLoop& loop) : loop_(loop) {
    grace_.setSingleShot(true);
    QObject::connect(&grace_, &QTimer::timeout, [] { QApplication::quit(); });
    // With no descriptor no notifier is made, and ending never runs.
    if (caught_.descriptor() < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(caught_.descriptor(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        caught_.drain();
        ending();
    });
}

EndSignals::~EndSignals() = default;

void EndSignals::ending() {
    ui::desktop().closeDown();
    loop_.requestStep();
    // A repeated signal leaves a running timer alone, so the grace counts from the first signal.
    if (!grace_.isActive()) grace_.start(kGraceMs);
}

}  // namespace vx::qt
