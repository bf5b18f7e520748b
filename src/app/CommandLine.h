#pragma once

#include "core/settings/ServiceProtocol.h"

#include <QStringList>

#include <optional>
#include <string>

namespace velmora {

// Options of the velmora command line. Host and protocol settings given here
// apply to this run only; they are never stored in the profile.
struct CCommandLine {
    std::optional<EServiceProtocol> protocol;
    std::optional<std::string> apiHost;
    std::optional<std::string> ratingsHost;
    std::optional<std::string> updateHost;
    std::optional<std::string> caFile;
    // Settings in this INI file instead of the user's profile.
    QString profileFile;
    // Take a picture of a window after this many seconds, then quit.
    QString screenshotFile;
    double screenshotAfter = 3.0;
    // The window of that picture: the main window (with every other window
    // the program shows, popups included) or the map window, which is then
    // opened at start.
    bool mapWindow = false;
    // The map window's type at start (0 normal, 1 event, 2 heat).
    int mapType = 0;
    bool noSplash = false;
    // The keyboard display pages in a window of their own (--virtual-display
    // mono|colour|both); off by default.
    bool virtualMono = false;
    bool virtualColour = false;
    // Switch tracking on once the first match is selected (demonstrations).
    bool track = false;
    bool help = false;
    bool version = false;
    QString error;

    static CCommandLine Parse(const QStringList& arguments);
    // The short form shown with a mistake on the command line.
    static QString Usage();
    // --help: what Velmora does, every option, and where it keeps its files.
    static QString HelpText();
    // --version: name, version and copyright.
    static QString VersionText();
};

} // namespace velmora
