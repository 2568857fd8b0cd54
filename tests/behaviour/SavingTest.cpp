/*
 * Checks what the save buttons write to disk, for the launcher's screenshot and for the screen
 * pen's snapshot. A test queues a file name and a filter entry in responder, clicks the button,
 * then reads the result from a temporary folder, by its first bytes or by decoding its pixels.
 * Typed names often disagree with the chosen entry, to show which of the two wins. Further tests
 * cover a cancelled dialog, the name and entry carried over to the next dialog, and a path that
 * cannot be written.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/Bmp.h"
#include "tests/behaviour/LauncherFixture.h"

namespace {

// A file that cannot be opened gives an empty vector, so a missing file ends as a failed
// comparison in the caller.
std::vector<std::uint8_t> ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// "BMP", "JPEG" or "" by the file's first bytes.
std::string Signature(const QString& path) {
    // The length is tested before the bytes are indexed, so an empty or very short file falls
    // through to "".
    const auto bytes = ReadAll(path);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return "BMP";
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return "JPEG";
    return "";
}

// The decoded pixels lie packed, so row y starts at y * p.width, while QImage chooses its own row
// stride. Copying through scanLine row by row respects both.
QImage DecodedBmp(const QString& path) {
    const auto bytes = ReadAll(path);
    const DecodedPicture p = DecodeBmp(bytes.data(), bytes.size());
    QImage image(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y)
        std::memcpy(image.scanLine(y), p.pixels.data() + size_t(y) * p.width, size_t(p.width) * 4);
    return image;
}

// The folder is a member, so a test starts with an empty one, and QTemporaryDir deletes it when
// the fixture goes.
class SavingTest : public LauncherTest {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SavingTest, TheChosenEntryDecidesTheFormatAndTheExtension) {
    // The folder name holds a dot, so a search for the extension must stop at the last slash:
    // "a.b/shot" has none and becomes "a.b/shot.bmp", not "a.bmp".
    ASSERT_TRUE(QDir(dir.path()).mkpath("a.b"));
    struct Case {
        int entry;
        QString typed, written, format;
    };
    // The written names all differ, so a file left by an earlier case cannot satisfy a later one.
    // In "two.dots.png" only the last part counts as the extension.
    const Case cases[] = {
        {1, "shot.jpg", "shot.bmp", "BMP"},
        {2, "other.bmp", "other.jpg", "JPEG"},
        {1, "bare", "bare.bmp", "BMP"},
        {2, "plain", "plain.jpg", "JPEG"},
        {1, "a.b/shot", "a.b/shot.bmp", "BMP"},
        {2, "截屏图片.bmp", "截屏图片.jpg", "JPEG"},
        {1, "two.dots.png", "two.dots.bmp", "BMP"},
    };
    for (const Case& c : cases) {
        responder.saveAnswers = {{Path(c.typed).toStdString(), c.entry}};
        Click(mainfrm->SpeedButton3);
        EXPECT_TRUE(responder.messages.empty()) << c.typed.toStdString() << ": " << (responder.messages.empty() ? "" : responder.messages[0].text);
        EXPECT_EQ(Signature(Path(c.written)), c.format.toStdString()) << c.typed.toStdString();
        if (c.typed != c.written) EXPECT_FALSE(QFile::exists(Path(c.typed))) << c.typed.toStdString();
        EXPECT_TRUE(mainfrm->Showing());
        EXPECT_EQ(mainfrm->Widget()->geometry().topLeft(), QPoint(600, 0));
    }
}

TEST_F(SavingTest, ScreenshotIsTheWholeScreenWithoutTheLauncher) {
    responder.saveAnswers = {{Path("screen.bmp").toStdString(), 1}};
    Click(mainfrm->SpeedButton3);
    ASSERT_EQ(Signature(Path("screen.bmp")), "BMP");
    const QImage saved = DecodedBmp(Path("screen.bmp"));
    ASSERT_EQ(saved.size(), QSize(Screen->Width(), Screen->Height()));
    // Zero differing pixels means that the launcher was off the screen when the picture was taken.
    EXPECT_EQ(DifferingPixels(saved, desktop), 0);
    ASSERT_EQ(responder.saveOpenedWith.size(), 1u);
    EXPECT_EQ(responder.saveOpenedWith[0].title, "保存截屏");
    EXPECT_EQ(responder.saveOpenedWith[0].filter, "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg");
    EXPECT_EQ(responder.saveOpenedWith[0].filterIndex, 1);
    EXPECT_EQ(responder.saveOpenedWith[0].fileName, "");
}

TEST_F(SavingTest, CancelWritesNothingAndTheNextDialogStartsWhereTheLastEnded) {
    Click(mainfrm->SpeedButton3);  // no answer: cancelled
    EXPECT_TRUE(mainfrm->Showing());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // One answer serves two clicks: the first saves, the second is cancelled, but its opening
    // state shows what was carried over. That is the name as typed, "second", while the file on
    // disk is second.jpg.
    responder.saveAnswers = {{Path("second").toStdString(), 2}};
    Click(mainfrm->SpeedButton3);
    Click(mainfrm->SpeedButton3);
    ASSERT_EQ(responder.saveOpenedWith.size(), 3u);
    EXPECT_EQ(responder.saveOpenedWith[2].fileName, Path("second").toStdString());
    EXPECT_EQ(responder.saveOpenedWith[2].filterIndex, 2);
    EXPECT_EQ(Signature(Path("second.jpg")), "JPEG");
}

TEST_F(SavingTest, UnwritableFolderBringsTheLauncherBackNamesThePathAndKeepsTheGoodFile) {
    if (geteuid() == 0) {
        // Root writes anywhere: a path under a file cannot be created by anyone.
        QFile blocker(Path("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        // The blocker has to exist as a plain file, so that a path leading through it fails with
        // "Not a directory".
        blocker.close();
        responder.saveAnswers = {{Path("blocker/shot.bmp").toStdString(), 1}};
        Click(mainfrm->SpeedButton3);
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].text,
                  "Cannot create file \"" + Path("blocker/shot.bmp").toStdString() + "\". Not a directory");
    } else {
        ASSERT_TRUE(QDir(dir.path()).mkpath("locked"));
        responder.saveAnswers = {{Path("locked/good.bmp").toStdString(), 1}};
        Click(mainfrm->SpeedButton3);
        const auto good = ReadAll(Path("locked/good.bmp"));
        ASSERT_FALSE(good.empty());
        // Only the folder loses its write permission. The file in it stays writable, so the
        // expected error arises when the save has to create a new entry beside the good file.
        chmod(Path("locked").toLocal8Bit().constData(), 0555);
        // The desktop is replaced so that a second screenshot written over the first would show in
        // the byte comparison.
        SetTestDesktopPicture(PatternPicture(Screen->Width(), Screen->Height(), 4));
        responder.saveAnswers = {{Path("locked/good.bmp").toStdString(), 1}};
        Click(mainfrm->SpeedButton3);
        // The permission returns before the assertions, because a failing ASSERT leaves the test
        // at once and the locked folder could then not be emptied.
        chmod(Path("locked").toLocal8Bit().constData(), 0755);
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].text,
                  "Cannot create file \"" + Path("locked/good.bmp").toStdString() + "\". Permission denied");
        EXPECT_EQ(ReadAll(Path("locked/good.bmp")), good);  // the earlier file is still whole
    }
    EXPECT_EQ(responder.messages[0].caption, "Inkvara");
    EXPECT_TRUE(mainfrm->Showing());
    EXPECT_EQ(mainfrm->Widget()->geometry().topLeft(), QPoint(600, 0));
}

TEST_F(SavingTest, SnapshotSavesAsBmpJpegOrBmpDataUnderIco) {
    TForm1* pen = OpenScreenPen();
    ASSERT_NE(pen, nullptr);
    Click(pen->SpeedButton7);
    QWidget* image = pen->Image1->Widget();
    SendMouse(image, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    SendMouse(image, QEvent::MouseMove, Qt::NoButton, QPoint(300, 200), Qt::LeftButton);
    SendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(300, 200));
    // The entry sets the extension here too: cut.png with entry 1 becomes cut.bmp, cut with 2
    // becomes cut.jpg, and cut.bmp with 3 becomes cut.ico.
    responder.saveAnswers = {{Path("cut.png").toStdString(), 1}, {Path("cut").toStdString(), 2}, {Path("cut.bmp").toStdString(), 3}};
    for (int i = 0; i < 3; ++i) Click(pen->SpeedButton9);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(Signature(Path("cut.bmp")), "BMP");
    EXPECT_EQ(Signature(Path("cut.jpg")), "JPEG");
    EXPECT_EQ(Signature(Path("cut.ico")), "BMP");
    // The size is that of the snapshot bitmap, not of the 200 by 100 drag.
    EXPECT_EQ(DecodedBmp(Path("cut.ico")).size(), QSize(260, 185));
    EXPECT_EQ(DifferingPixels(DecodedBmp(Path("cut.bmp")), pen->Image4->Picture()->Bitmap()->Image()), 0);
    ASSERT_EQ(responder.saveOpenedWith.size(), 3u);
    EXPECT_EQ(responder.saveOpenedWith[0].title, "保存截图");
    EXPECT_EQ(responder.saveOpenedWith[0].filter, "*.bmp|*.bmp|*.jpg|*.jpg|*.ico|*.ico");
    EXPECT_EQ(responder.saveOpenedWith[2].filterIndex, 2);  // the entry last confirmed
}
