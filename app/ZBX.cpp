#include "app/ZBX.h"

#include <QTimer>

#include "app/MainForm.h"
#include "app/frmSplash.h"
#include "platform/TorvaApplication.h"

namespace torva {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

int RunProgram(int argc, char** argv)
{
    TorvaApplication app(argc, argv);
    // Qt has taken its own switches out of argv by now.
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);

    auto* splash = new TSplashFrm;
    splash->show();
    splash->repaint();
    // The fade-in runs to the end before the main window is built.
    splash->FormPaint();

    app.setApplicationName(QString::fromLatin1(ApplicationTitle));

    auto mainForm = std::make_unique<TMainFrm>();
    MainFrm = mainForm.get();
    if (!RunReported([&] { mainForm->FormCreate(mainForm.get(), arguments); })) {
        // Start-up went no further; the splash goes and the program ends.
        if (SplashFrm != nullptr)
            delete SplashFrm;
        return 1;
    }
    mainForm->show();
    mainForm->activateWindow();
    // The first activation runs once the loop starts, whether or not a window
    // manager reports the activation.
    QTimer::singleShot(0, mainForm.get(), Reported([form = mainForm.get()] { form->FormActivate(form); }));
    return app.exec();
}

} // namespace torva
