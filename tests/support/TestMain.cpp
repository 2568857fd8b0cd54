// The behaviour tests run the windows headless under the offscreen platform, one toolkit for all.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/TApplication.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TPlatform platform(argc, argv);
    Application->SetTitle("Inkvara");
    return RUN_ALL_TESTS();
}
