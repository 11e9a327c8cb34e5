#include "ui/activation_wait.h"

#include <QWidget>

namespace vantile::ui {

namespace {

constexpr int kCheckMilliseconds = 25;
constexpr int kMostChecks = 40;
// The window counts as kept active after this many checks in a row that found it active.
constexpr int kSteadyChecks = 4;

}  // namespace

ActivationWait::ActivationWait(QWidget* window) : QObject(window), window_(window) {
    timer_.setInterval(kCheckMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { check(); });
}

void ActivationWait::activate() {
    window_->activateWindow();
    checks_left_ = kMostChecks;
    active_checks_ = 0;
    timer_.start();
}

void ActivationWait::check() {
    if (window_->isActiveWindow()) {
        ++active_checks_;
    } else {
        active_checks_ = 0;
        window_->activateWindow();
    }
    if (active_checks_ >= kSteadyChecks || --checks_left_ <= 0) timer_.stop();
}

}  // namespace vantile::ui
