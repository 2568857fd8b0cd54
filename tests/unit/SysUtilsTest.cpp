#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

TEST(StrToInt, ReadsWholeNumbersTheWayTheOriginalDid) {
    const std::pair<const char*, int> cases[] = {
        {"1", 1},       {"100", 100},   {"0", 0},           {"-12", -12},       {"+7", 7},
        {"  42", 42},   {"$1F", 31},    {"0x10", 16},       {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.first), c.second) << c.first;
}

TEST(StrToInt, RejectsEverythingElseWithTheLibraryText) {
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
    ASSERT_TRUE(IdentToColor("clNavy", c));
    EXPECT_EQ(c, RGB(0, 0, 128));
    EXPECT_FALSE(IdentToColor("clNotAColour", c));
}
