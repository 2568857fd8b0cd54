/*
 * Steps a number within a range by arrow buttons or keys and shows it in an associated control.
 * Button clicks, their auto-repeat and the key filter meet in Step, which works out the next value
 * and hands it to SetPosition to store and display. The associate is not owned and may be
 * destroyed first, so SetPosition and Step check a weak token before they touch its pointer.
 */
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "platform/TApplication.h"

// The up and down keys step the control while its associated field has the focus.
class UpDownKeyFilter : public QObject {
public:
    explicit UpDownKeyFilter(TUpDown* upDown) : upDown_(upDown) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && upDown_->ArrowKeys()) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Application->Dispatch([&] { upDown_->Step(key == Qt::Key_Up ? 1 : -1); });
                // The key is consumed, so the field does not act on it as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    TUpDown* upDown_;
};

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow) {
    auto* b = new QToolButton();
    b->setArrowType(arrow);
    // Held down, an arrow keeps stepping at one steady pace.
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    b->setAutoRepeatInterval(100);
    // Clicking an arrow leaves the keyboard focus in the field, so the up and down keys go on
    // working there.
    b->setFocusPolicy(Qt::NoFocus);
    // Ignoring the buttons' preferred sizes lets the layout shrink them to share a small control,
    // 12 pixels each at the default height of 24.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return b;
}

}  // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
    auto* w = new QWidget();
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = ArrowButton(Qt::UpArrow);
    QToolButton* down = ArrowButton(Qt::DownArrow);
    layout->addWidget(up);
    layout->addWidget(down);
    QObject::connect(up, &QToolButton::clicked, [this] { Application->Dispatch([this] { Step(1); }); });
    QObject::connect(down, &QToolButton::clicked, [this] { Application->Dispatch([this] { Step(-1); }); });
    SetWidget(w);
    SetBounds(0, 0, 16, 24);
}

TUpDown::~TUpDown() {
    if (associate_ && !associateAlive_.expired() && associate_->Widget() && keyFilter_)
        associate_->Widget()->removeEventFilter(keyFilter_.get());
}

void TUpDown::SetPosition(int position) {
    // The clamp requires that min_ is not above max_.
    position_ = std::clamp(position, min_, max_);
    if (associate_ && !associateAlive_.expired()) {
        if (auto* edit = dynamic_cast<TEdit*>(associate_)) edit->SetText(IntToStr(position_));
        else associate_->SetCaption(IntToStr(position_));
    }
}

void TUpDown::Step(int direction) {
    int current = position_;
    if (auto* edit = associate_ && !associateAlive_.expired() ? dynamic_cast<TEdit*>(associate_) : nullptr) {
        try {
            // What the user typed counts over the stored position: with 5 stored, "20" in the
            // field and an increment of 1, a step up gives 21. A typed number outside the range is
            // first pulled to the nearest limit.
            current = std::clamp(StrToInt(edit->Text()), min_, max_);
        } catch (const EConvertError&) {
            // A field that holds no number steps from the control's own position.
        }
    }
    // The sum is taken in 64 bits, so a step close to the limits of int cannot overflow before it
    // is compared.
    long long next = (long long)current + (long long)direction * increment_;
    // In a range of 0 to 100, a step of 5 from 98 gives 103: with wrap it lands on 0, the opposite
    // end, not on 2, and without wrap it stops at 100.
    if (next > max_) next = wrap_ ? min_ : max_;
    if (next < min_) next = wrap_ ? max_ : min_;
    SetPosition(int(next));
}

void TUpDown::SetAssociate(TWinControl* control) {
    // The previous field must lose the filter, or its arrow keys would go on stepping this
    // control.
    if (associate_ && !associateAlive_.expired() && associate_->Widget() && keyFilter_)
        associate_->Widget()->removeEventFilter(keyFilter_.get());
    associate_ = control;
    associateAlive_ = control ? control->AliveToken() : std::weak_ptr<void>();
    if (!associate_) return;
    // Attached to the right side of the field, as tall as it.
    SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
    AttachKeys();
    // The new field shows the current position at once, replacing what it held.
    SetPosition(position_);
}

void TUpDown::AttachKeys() {
    if (!keyFilter_) keyFilter_ = std::make_unique<UpDownKeyFilter>(this);
    if (associate_->Widget()) associate_->Widget()->installEventFilter(keyFilter_.get());
}

void TUpDown::Loaded() {
    // Loading stores Position as read, since Min and Max may come after it. With an associate set,
    // the value is brought into range and shown here, once the properties are in.
    if (associate_) SetPosition(position_);
}

bool TUpDown::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Min") SetMin(l.Integer(v));
    else if (name == "Max") SetMax(l.Integer(v));
    else if (name == "Position") position_ = l.Integer(v);
    else if (name == "Increment") SetIncrement(l.Integer(v));
    else if (name == "Wrap") wrap_ = l.Boolean(v);
    else if (name == "ArrowKeys") arrowKeys_ = l.Boolean(v);
    else if (name == "Associate")
        l.Reference(v, [this](TComponent* c) {
            auto* w = dynamic_cast<TWinControl*>(c);
            if (w) SetAssociate(w);
            return w != nullptr;
        });
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
