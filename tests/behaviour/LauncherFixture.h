#pragma once
// A launcher made the way the program makes it, over a known desktop picture, with scripted
// dialogs; whatever windows a test opened are freed after it.

#include <gtest/gtest.h>

#include "launcher/main.h"
#include "platform/qt/ScreenGrab.h"
#include "screenpen/Unit1.h"
#include "tests/support/TestSupport.h"

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop = PatternPicture(Screen->Width(), Screen->Height(), 1);
        SetTestDesktopPicture(desktop);
        Application->CreateForm(mainfrm);
        mainfrm->Show();
        PumpEvents();
    }
    void TearDown() override {
        delete Form1.get();
        delete mainfrm.get();
        PumpEvents();
    }

    // Clicks "屏写" and waits until the screen pen is open.
    TForm1* OpenScreenPen() {
        Click(mainfrm->SpeedButton1);
        if (!WaitUntil([] { return Form1.get() != nullptr && Form1->Showing(); })) return nullptr;
        PumpEvents();
        return Form1.get();
    }

    QImage desktop;
    ScriptedResponder responder;
};
