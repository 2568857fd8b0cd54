/*
 * Keeps a form's single-line field in a QLineEdit, which is the one place the text lives: Text and
 * SetText go straight to the widget. A change Qt reports travels through Application->Dispatch to
 * OnChange, if a handler is set.
 */
#include <QLineEdit>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/qt/QtConvert.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    auto* edit = new QLineEdit();
    SetWidget(edit);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    // The program's own changes of the text count as changes too.
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString&) {
        Application->Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    });
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    const QString t = QString::fromStdString(text);
    // Setting a QLineEdit's text moves the cursor to the end and drops the selection and undo
    // history, so text that is already there is left alone.
    if (edit->text() != t) edit->setText(t);
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    static_cast<QLineEdit*>(Widget())->setReadOnly(readOnly);
}

void TEdit::ApplyColor() {
    SetBaseColor(Widget(), Color());
}

bool TEdit::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "ReadOnly") SetReadOnly(l.Boolean(v));
    else if (name == "OnChange") OnChange = l.Handler<TNotifyEvent>(v);
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
