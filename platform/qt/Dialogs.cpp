#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/FormLoader.h"
#include "platform/qt/QtConvert.h"

namespace {
TDialogResponder* responder = nullptr;
}

void SetDialogResponder(TDialogResponder* r) { responder = r; }
TDialogResponder* DialogResponder() { return responder; }

bool TColorDialog::Execute() {
    TColor chosen = ColorToRGB(color_);
    if (responder) {
        if (!responder->ColorDialog(chosen)) return false;
        color_ = ColorToRGB(chosen);
        return true;
    }
    const QColor c = QColorDialog::getColor(ToQColor(chosen), QApplication::activeWindow());
    if (!c.isValid()) return false;
    color_ = FromQColor(c);
    return true;
}

bool TColorDialog::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Color") color_ = l.Color(v);
    else return TComponent::SetProperty(name, v, l);
    return true;
}
