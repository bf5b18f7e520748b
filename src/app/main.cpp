// velmora: the dashboard for World versus World matches.
#include "app/CommandLine.h"
#include "app/KorvaneApp.h"

#include <iostream>

int main(int argc, char** argv) {
    // --help and --version are answered before the application object opens
    // a display, so they work in a terminal without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const velmora::CCommandLine commandLine = velmora::CCommandLine::Parse(arguments);
    if (commandLine.help) {
        std::cout << velmora::CCommandLine::HelpText().toStdString();
        return 0;
    }
    if (commandLine.version) {
        std::cout << velmora::CCommandLine::VersionText().toStdString();
        return 0;
    }
    velmora::CKorvaneApp app(argc, argv);
    return app.Run();
}
