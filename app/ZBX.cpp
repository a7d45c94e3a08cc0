#include "app/ZBX.h"

#include <QMainWindow>

#include "platform/TorvaApplication.h"

namespace torva {

int RunProgram(int argc, char** argv)
{
    TorvaApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(app.applicationName());
    window.resize(800, 60);
    window.show();
    return app.exec();
}

} // namespace torva
