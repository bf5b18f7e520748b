// velmora: the dashboard for World versus World matches.
#include "app/CommandLine.h"
#include "app/KorvaneApp.h"
#include "core/files/FileSizeSignal.h"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks of this size and above are mapped from the system and given back
// to it when freed. The map canvas (6 MB) is drawn afresh about once a
// second; left to itself, glibc raises this limit after the first such block
// is freed and serves the next ones from the heap, whose canvas-sized holes
// keep the resident memory higher and let it climb in steps.
constexpr int kMappedBlockBytes = 256 * 1024;

void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBlocksOutOfTheHeap();
    velmora::CFileSizeSignal::Ignore();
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
