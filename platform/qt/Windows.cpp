#include "platform/Windows.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Linux paint programs, simplest first; the first one found on PATH stands in for mspaint.exe.
constexpr const char* kPaintPrograms[] = {
    "kolourpaint", "pinta", "mtpaint", "drawing", "gpaint", "xpaint", "tuxpaint", "mypaint", "krita", "gimp",
};

int cursorCount = 0;
bool haveEventPos = false;
QPoint eventPos;

}  // namespace

PointerEventScope::PointerEventScope(int x, int y) : previousSet_(haveEventPos), previousX_(eventPos.x()), previousY_(eventPos.y()) {
    haveEventPos = true;
    eventPos = QPoint(x, y);
}

PointerEventScope::~PointerEventScope() {
    haveEventPos = previousSet_;
    eventPos = QPoint(previousX_, previousY_);
}

bool GetCursorPos(TPoint* point) {
    if (!point) return false;
    // Inside a mouse event the pointer is where the event says; asking the display server
    // again would cost a round trip on every move.
    const QPoint p = haveEventPos ? eventPos : QCursor::pos();
    *point = TPoint{p.x(), p.y()};
    return true;
}

int ShowCursor(bool show) {
    const int before = cursorCount;
    cursorCount += show ? 1 : -1;
    if (before >= 0 && cursorCount < 0) QApplication::setOverrideCursor(Qt::BlankCursor);
    if (before < 0 && cursorCount >= 0) QApplication::restoreOverrideCursor();
    return cursorCount;
}

unsigned WinExec(const std::string& commandLine, int) {
    QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (words.isEmpty()) return 2;
    QString program;
    if (words.first().compare("mspaint.exe", Qt::CaseInsensitive) == 0 ||
        words.first().compare("mspaint", Qt::CaseInsensitive) == 0) {
        for (const char* name : kPaintPrograms) {
            program = QStandardPaths::findExecutable(name);
            if (!program.isEmpty()) break;
        }
    } else {
        program = QStandardPaths::findExecutable(words.first());
    }
    if (program.isEmpty()) return 2;  // the file was not found
    words.removeFirst();
    return QProcess::startDetached(program, words) ? 33 : 2;
}
