/*
 * Presents an editable Qt combo box as a control whose text need not match an entry of its list.
 * The Qt widget holds the items and the text, and the methods read and write it directly. The text
 * decides: ItemIndex is worked out from it, and replacing the items leaves it alone.
 */
#include <QComboBox>
#include <QLineEdit>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/qt/QtConvert.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
    auto* box = new QComboBox();
    box->setEditable(true);
    // By default Qt would add typed text to the list when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    box->setCompleter(nullptr);
    // The methods below cast Widget() to QComboBox unchecked, so the box must be in place before
    // any of them runs.
    SetWidget(box);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 24);
    auto changed = [this] {
        Application->Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    };
    // The presenter's choices and typing, not the program's own changes, are reported.
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), changed);
    // Neither signal comes from setCurrentIndex or setEditText, so an OnChange handler may call
    // SetText without setting itself off again.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, changed);
}

std::vector<std::string> TComboBox::Items() const {
    auto* box = static_cast<QComboBox*>(Widget());
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    auto* box = static_cast<QComboBox*>(Widget());
    // Clearing the box empties the edit line and the first item added becomes current, so the text
    // is saved here and put back at the end.
    const QString text = box->currentText();
    box->clear();
    for (const std::string& item : items) box->addItem(QString::fromStdString(item));
    box->setEditText(text);
}

std::string TComboBox::Text() const { return static_cast<QComboBox*>(Widget())->currentText().toStdString(); }

void TComboBox::SetText(const std::string& text) {
    auto* box = static_cast<QComboBox*>(Widget());
    const QString t = QString::fromStdString(text);
    const int index = box->findText(t, Qt::MatchExactly);
    if (index >= 0) box->setCurrentIndex(index);
    // Needed for text that is not in the list, where the box's current index stays as it was.
    box->setEditText(t);
}

int TComboBox::ItemIndex() const {
    auto* box = static_cast<QComboBox*>(Widget());
    // Typed text equal to an item counts as choosing it. Without a match the result is -1, and of
    // equal items the first is reported: with a, b, b, SetItemIndex(2) reads back as 1.
    const int index = box->findText(box->currentText(), Qt::MatchExactly);
    return index;
}

void TComboBox::SetItemIndex(int index) {
    auto* box = static_cast<QComboBox*>(Widget());
    if (index < 0 || index >= box->count()) {
        // An index out of range, such as -1, clears the text, which is what ItemIndex goes by.
        box->setEditText(QString());
        return;
    }
    box->setCurrentIndex(index);
    box->setEditText(box->itemText(index));
}

void TComboBox::ApplyColor() {
    SetBaseColor(Widget(), Color());
    // The edit line is a widget with its own palette, so it is coloured as well.
    if (auto* edit = static_cast<QComboBox*>(Widget())->lineEdit()) SetBaseColor(edit, Color());
}

bool TComboBox::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    // ItemIndex needs its items loaded before it, since on an empty list it clears the text; Text
    // may come first because SetItems keeps it.
    if (name == "Items.Strings") SetItems(l.Strings(v));
    else if (name == "ItemIndex") SetItemIndex(l.Integer(v));
    else if (name == "Text" || name == "Caption") SetText(l.String(v));
    else if (name == "ItemHeight") l.Integer(v);  // rows follow the font's height
    else if (name == "Style") l.Enum<TComboBoxStyle>(v, {{"csDropDown", csDropDown}});
    else if (name == "OnChange") OnChange = l.Handler<TNotifyEvent>(v);
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
