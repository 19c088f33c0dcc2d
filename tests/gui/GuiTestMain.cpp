#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <string>

// Offscreen unless the caller chose a platform, so that the tests run without a display.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    {
        std::string runtimeDir = "/tmp/talvoro-gui-tests-XXXXXX";
        if (mkdtemp(runtimeDir.data()) != nullptr)
            qputenv("XDG_RUNTIME_DIR", runtimeDir.c_str());
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
