// The behaviour tests run the windows headless under the offscreen platform, one toolkit for all.

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>

#include "platform/TApplication.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise windows and says so each time; nothing else is hidden.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()") || message.contains("does not support activateWindow()")) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    defaultHandler = qInstallMessageHandler(QuietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TPlatform platform(argc, argv);
    Application->SetTitle("Inkvara");
    return RUN_ALL_TESTS();
}
