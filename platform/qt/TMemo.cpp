/*
 * Presents the text of a QPlainTextEdit as a list of lines and as one string. No list is stored:
 * TMemoLines copies the whole text out of the widget and splits it when asked, so an index holds
 * only until the text changes. Scroll bar style and word wrap are kept in the memo and applied
 * together by ApplyScrollBars, because one limits the other.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/qt/QtConvert.h"

namespace {

QPlainTextEdit* EditOf(TMemo* memo) { return static_cast<QPlainTextEdit*>(memo->Widget()); }

QStringList LinesOf(TMemo* memo) { return EditOf(memo)->toPlainText().split('\n'); }

}  // namespace

int TMemoLines::Count() const {
    const QStringList lines = LinesOf(memo_);
    int n = int(lines.size());
    // The empty piece behind a final line break is not a line: "a\nb\n" splits into "a", "b" and
    // "" and counts as 2. Empty text splits into one empty piece and counts as 0.
    if (n > 0 && lines.last().isEmpty()) --n;
    return n;
}

std::string TMemoLines::Strings(int index) const {
    const QStringList lines = LinesOf(memo_);
    // The limit is Count(), not the size of the split list, so the empty piece after a final line
    // break is out of range too. Both calls split the full text, which makes a loop over a long
    // memo costly.
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return lines.at(index).toStdString();
}

void TMemoLines::Clear() { EditOf(memo_)->clear(); }

void TMemoLines::Add(const std::string& line) {
    QPlainTextEdit* edit = EditOf(memo_);
    QString text = edit->toPlainText();
    // The new line goes after the last one, which an existing line break leaves empty.
    if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
    // The whole text is replaced, which also resets the undo history. Text "a" plus the line "b"
    // becomes "a\nb\n", and the closing break lets the next Add start on a fresh line.
    edit->setPlainText(text + QString::fromStdString(line) + '\n');
}

std::string TMemoLines::Text() const { return EditOf(memo_)->toPlainText().toStdString(); }

void TMemoLines::SetText(const std::string& text) { EditOf(memo_)->setPlainText(QString::fromStdString(text)); }

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
    auto* edit = new QPlainTextEdit();
    edit->setTabChangesFocus(false);
    SetWidget(edit);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    // Brings the new widget in line with the stored scroll bar and wrap values; it reaches the
    // editor through Widget(), so it has to follow SetWidget.
    ApplyScrollBars();
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] {
        Application->Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    });
}

void TMemo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EditOf(this)->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    ApplyScrollBars();
}

void TMemo::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    ApplyScrollBars();
}

void TMemo::ApplyScrollBars() {
    QPlainTextEdit* edit = EditOf(this);
    const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar means lines break only where the text breaks them.
    edit->setLineWrapMode(wordWrap_ && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::ApplyColor() {
    SetBaseColor(Widget(), Color());
}

bool TMemo::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Lines.Strings") {
        QStringList lines;
        for (const std::string& s : l.Strings(v)) lines << QString::fromStdString(s);
        // Joined without a closing break: "a" and "b" become "a\nb", which Count still reads as 2
        // lines.
        EditOf(this)->setPlainText(lines.join('\n'));
    } else if (name == "ReadOnly") SetReadOnly(l.Boolean(v));
    else if (name == "WordWrap") SetWordWrap(l.Boolean(v));
    else if (name == "ScrollBars")
        SetScrollBars(l.Enum<TScrollStyle>(v, {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal},
                                               {"ssVertical", ssVertical}, {"ssBoth", ssBoth}}));
    else if (name == "OnChange") OnChange = l.Handler<TNotifyEvent>(v);
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
