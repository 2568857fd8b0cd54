/*
 * Pins down the number, colour, path and file helpers by comparing exact results, including the
 * text of errors. The number and extension tests walk lists of inputs and name the failing one in
 * the message. Only the file-writing test touches the disk, inside a temporary folder that is
 * removed when the test ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

TEST(StrToInt, ReadsWholeNumbersTheWayTheOriginalDid) {
    // Hexadecimal may use all 32 bits, so $FFFFFFFF is -1, while decimal must fit a signed int.
    // The lowest value is written as a subtraction because 2147483648 is too large for an int
    // literal.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},       {"100", 100},   {"0", 0},           {"-12", -12},       {"+7", 7},
        {"  42", 42},   {"$1F", 31},    {"0x10", 16},       {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.first), c.second) << c.first;
}

TEST(StrToInt, RejectsEverythingElseWithTheLibraryText) {
    // A trailing space is refused although leading ones are accepted, and a sign or prefix needs
    // digits after it. The last entry exceeds even 64 bits.
    for (const char* bad : {"", "abc", "12 ", "1.5", "2147483648", "-", "$", "0x", "1e3", "99999999999999999999"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

TEST(Colors, SystemColoursResolveAndNamesRoundTrip) {
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(clSkyBlue), RGB(166, 202, 240));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
    EXPECT_EQ(ColorToRGB(clBtnHighlight), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(128, 128, 128));
    TColor c = 0;
    // Stops here on failure, since c is only worth comparing once the name has been found.
    ASSERT_TRUE(IdentToColor("clNavy", c));
    EXPECT_EQ(c, RGB(0, 0, 128));
    EXPECT_FALSE(IdentToColor("clNotAColour", c));
}

TEST(ChangeFileExt, ReplacesOrAppendsTheExtensionOfTheNameOnly) {
    // Only a dot after the last slash starts an extension, so the one in a.b is kept. A leading
    // dot counts too, which turns .hidden into .bmp.
    const std::pair<const char*, const char*> cases[] = {
        {"shot.jpg", "shot.bmp"},          {"shot", "shot.bmp"},
        {"/tmp/a.b/shot", "/tmp/a.b/shot.bmp"}, {"/tmp/a.b/shot.png", "/tmp/a.b/shot.bmp"},
        {"two.dots.jpeg", "two.dots.bmp"}, {"截屏.jpg", "截屏.bmp"},
        {"/home/x/.hidden", "/home/x/.bmp"}, {"dir/", "dir/.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeFileExt(c.first, ".bmp"), c.second) << c.first;
    EXPECT_EQ(ExtractFileExt("/tmp/a.b/shot"), "");
    EXPECT_EQ(ExtractFileExt("/tmp/a.b/shot.JPG"), ".JPG");
    EXPECT_EQ(ExtractFilePath("/tmp/a.b/shot.JPG"), "/tmp/a.b/");
    EXPECT_EQ(LowerCase("Voice.WAV"), "voice.wav");
}

TEST(WriteFileAtomically, ReplacesTheFileWholeOrLeavesTheOldOneAndNamesThePath) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.bmp").toStdString();
    WriteFileAtomically(path, "first", 5);
    // Writing to an existing path must replace the content, not append to it.
    WriteFileAtomically(path, "second!", 7);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second!"));
    f.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left behind

    const std::string missing = dir.filePath("no/such/folder/x.bmp").toStdString();
    try {
        WriteFileAtomically(missing, "x", 1);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + missing + "\". No such file or directory");
    }
    // A folder where the file should go cannot be replaced, and is left as it was.
    const std::string folder = dir.filePath("taken").toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_THROW(WriteFileAtomically(folder, "x", 1), EFCreateError);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
    // The count is still one, picture.bmp, so neither failed write left a temporary file here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
