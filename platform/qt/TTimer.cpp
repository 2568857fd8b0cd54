/*
 * Runs OnTimer at a steady interval from a QTimer. Enabled and the interval are stored separately
 * and may be set in either order, since both setters end in Update, which decides whether the
 * timer runs.
 */
#include <QTimer>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    // A precise timer never fires early: the interval is the least time between two ticks.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        Application->Dispatch([this] {
            if (OnTimer) OnTimer(this);
        });
    });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    // Enabling a running timer again must not restart its current wait.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int ms) {
    interval_ = ms;
    Update();
}

void TTimer::Update() {
    // Starting a running QTimer begins the wait anew, so a changed interval counts from now. Zero
    // stops the timer, where QTimer itself would fire on each pass of the event loop.
    if (enabled_ && interval_ > 0) timer_->start(interval_);
    else timer_->stop();
}

bool TTimer::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Enabled") SetEnabled(l.Boolean(v));
    else if (name == "Interval") SetInterval(l.Integer(v));
    else if (name == "OnTimer") OnTimer = l.Handler<TNotifyEvent>(v);
    else return TComponent::SetProperty(name, v, l);
    return true;
}
