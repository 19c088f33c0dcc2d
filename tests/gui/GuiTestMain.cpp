#include "platform/native/GermanQtTexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

// Offscreen unless the caller chose a platform, so that the tests run without a display.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime directory; this one is removed again when the tests end.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    {
        runtimeDir.emplace();
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    int nResult = 0;
    {
        QApplication application(argc, argv);
        // As the program starts, so that the tests see Qt's texts as a user does.
        LoadGermanQtTexts(application);
        testing::InitGoogleTest(&argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    return nResult;
}
