#include "application.h"
#include "scripted_modal_host.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// One application object for the whole test process, with modal boxes answered by a script so that
// no test can ever wait for a person.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Windows are drawn offscreen unless a test run asks for a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    TApplication application(argc, argv);
    ScriptedModalHost host;
    application.SetModalHost(&host);
    return RUN_ALL_TESTS();
}
