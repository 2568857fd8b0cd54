/*
 * Runs the modal colour, font and picture-saving dialogs and stores the user's choice in the
 * dialog component. Each Execute looks for a responder first; when one is set, it answers in place
 * of a window. Otherwise a Qt dialog opens over the active window. A false result leaves the
 * stored values as they were. The SetProperty methods fill the same fields from a form
 * description, and these serve as starting values for the next Execute.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/FormLoader.h"
#include "platform/qt/QtConvert.h"

namespace {
// Not owned: whoever sets it must keep it alive until it is replaced or set back to nullptr, which
// brings the real dialogs back.
TDialogResponder* responder = nullptr;
}

void SetDialogResponder(TDialogResponder* r) { responder = r; }
TDialogResponder* DialogResponder() { return responder; }

bool TColorDialog::Execute() {
    // A system colour is resolved for display only, so cancelling keeps it symbolic. Accepting
    // stores plain RGB: clBtnFace becomes RGB(212, 208, 200) even if the user changes nothing.
    TColor chosen = ColorToRGB(color_);
    if (responder) {
        if (!responder->ColorDialog(chosen)) return false;
        color_ = ColorToRGB(chosen);
        return true;
    }
    const QColor c = QColorDialog::getColor(ToQColor(chosen), QApplication::activeWindow());
    // An invalid colour is how Qt reports that the dialog was cancelled.
    if (!c.isValid()) return false;
    color_ = FromQColor(c);
    return true;
}

bool TColorDialog::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Color") color_ = l.Color(v);
    else return TComponent::SetProperty(name, v, l);
    return true;
}

namespace {

// The toolkit's font chooser with a colour choice beside it, which the toolkit's own lacks.
class FontChooser : public QDialog {
public:
    FontChooser(const TFont& font, bool effects, QWidget* parent) : QDialog(parent), color_(ToQColor(font.Color())) {
        setWindowTitle(QStringLiteral("字体"));
        auto* layout = new QVBoxLayout(this);
        fonts_ = new QFontDialog(ToQFont(font), this);
        // The chooser below supplies its own OK and Cancel for fonts and colour together, and a
        // native dialog could not be embedded in this layout.
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // A QDialog is a separate window by default; this flag makes it an ordinary child that the
        // layout can hold.
        fonts_->setWindowFlags(Qt::Widget);
        layout->addWidget(fonts_);
        if (effects) {
            auto* row = new QHBoxLayout();
            row->addWidget(new QLabel(QStringLiteral("颜色:")));
            colorButton_ = new QPushButton();
            colorButton_->setFixedWidth(80);
            connect(colorButton_, &QPushButton::clicked, this, [this] {
                const QColor c = QColorDialog::getColor(color_, this);
                if (c.isValid()) SetColor(c);
            });
            row->addWidget(colorButton_);
            row->addStretch();
            layout->addLayout(row);
            SetColor(color_);
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
    QFont ChosenFont() const { return fonts_->currentFont(); }
    QColor ChosenColor() const { return color_; }

private:
    void SetColor(const QColor& c) {
        color_ = c;
        colorButton_->setStyleSheet(QString("background-color: %1").arg(c.name()));
    }
    QFontDialog* fonts_;
    // Stays nullptr when the chooser is built without effects. SetColor uses it unchecked, so it
    // may be called only once the colour row exists.
    QPushButton* colorButton_ = nullptr;
    QColor color_;
};

}  // namespace

bool TFontDialog::Execute() {
    if (responder) {
        // The responder works on a copy, so whatever it changes before refusing is dropped.
        TFont chosen = font_;
        if (!responder->FontDialog(chosen)) return false;
        font_.Assign(chosen);
        return true;
    }
    FontChooser chooser(font_, options_ & fdEffects, QApplication::activeWindow());
    if (chooser.exec() != QDialog::Accepted) return false;
    const QFont f = chooser.ChosenFont();
    // Only installed faces can be chosen in the list; a face typed by hand must exist too.
    if ((options_ & fdForceFontExist) && !QFontDatabase::families().contains(f.family())) return false;
    // Starts from the current font so that whatever is not set below carries over, including the
    // colour when fdEffects is off.
    TFont chosen = font_;
    chosen.SetName(f.family().toStdString());
    // Qt gives a pixel size of -1 for a font sized in points, which is then converted at 96 dots
    // per inch: 12 points become 16 pixels, stored as height -16.
    const int pixels = f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * 96.0 / 72.0));
    chosen.SetHeight(-std::max(1, pixels));
    chosen.SetStyle((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
                    (f.strikeOut() ? fsStrikeOut : 0));
    if (options_ & fdEffects) chosen.SetColor(FromQColor(chooser.ChosenColor()));
    font_.Assign(chosen);
    return true;
}

bool TFontDialog::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (l.FontProperty(font_, name, v)) return true;
    if (name == "Options")
        options_ = l.Set<TFontDialogOption>(v, {{"fdEffects", fdEffects}, {"fdForceFontExist", fdForceFontExist}});
    else return TComponent::SetProperty(name, v, l);
    return true;
}

namespace {

// The file types as the toolkit writes them, from "Description|pattern|..." pairs.
QStringList NameFilters(const std::string& filter) {
    // "Bitmaps|*.bmp;*.dib|All|*.*" becomes "Bitmaps (*.bmp *.dib)" and "All (*.*)". A last
    // description without a pattern is dropped.
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << QString("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

// Shows a small picture of the file selected in a file dialog.
void AddPreview(QFileDialog& dialog) {
    // Only Qt's own file dialog has this grid; with any other layout the dialog simply goes
    // without a preview.
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (!layout) return;
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // A new column to the right of the existing ones, spanning all rows.
    layout->addWidget(preview, 0, layout->columnCount(), layout->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Scaling is requested before reading, so a large picture need not be held at full size:
        // 1600x800 is read as 160x80. The size is the one before the automatic rotation, which
        // still fits because the box is square.
        if (size.isValid()) reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio));
        const QImage image = reader.read();
        // A file that cannot be read as a picture clears the preview, so the previous one does not
        // linger.
        preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    });
}

}  // namespace

bool TSavePictureDialog::Execute() {
    if (responder) {
        std::string name = fileName_;
        int index = filterIndex_;
        if (!responder->SaveDialog(title_, filter_, name, index)) return false;
        fileName_ = name;
        filterIndex_ = index;
        return true;
    }
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title_));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog, so that the preview can be added and it looks the same everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt will not ask before an existing file is chosen, so a caller that wants such a question
    // must ask it after Execute.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    const QStringList filters = NameFilters(filter_);
    dialog.setNameFilters(filters);
    // filterIndex_ counts from 1, the list from 0. An index out of range leaves Qt's initial
    // choice.
    if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) dialog.selectNameFilter(filters[filterIndex_ - 1]);
    if (!fileName_.empty()) {
        const QFileInfo last(QString::fromStdString(fileName_));
        // A bare file name resolves against the current directory.
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    AddPreview(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = dialog.selectedFiles().first().toStdString();
    // Turned back to counting from 1: the second filter is found at 1 and stored as 2. Identical
    // entries give the first one's number, and no match gives 1.
    const int index = int(filters.indexOf(dialog.selectedNameFilter()));
    filterIndex_ = index >= 0 ? index + 1 : 1;
    return true;
}

bool TSavePictureDialog::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Title") title_ = l.String(v);
    else if (name == "Filter") filter_ = l.String(v);
    else if (name == "FilterIndex") filterIndex_ = l.Integer(v);
    else if (name == "FileName") fileName_ = l.String(v);
    else return TComponent::SetProperty(name, v, l);
    return true;
}
