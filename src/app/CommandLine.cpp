/*
 * Turns the program's arguments into a CCommandLine and supplies the usage, help and version texts
 * printed for it. Parse walks the arguments after the first and, for each option it knows, either
 * sets a flag or reads the next argument as the option's value. The first missing value, bad value
 * or unknown option sets error and stops the walk: later arguments are not read, and fields
 * already set keep their values. Host addresses are checked and stored without trailing slashes.
 * Protocol, window, map type, display and delay are checked against fixed choices or a range.
 */
#include "app/CommandLine.h"

#include "core/version/VersionInfo.h"

namespace velmora {

namespace {

// Hosts are plain http(s) addresses without spaces or control characters.
bool IsHostAddress(const QString& value) {
    if (!value.startsWith("http://") && !value.startsWith("https://")) {
        return false;
    }
    // A space, any character below it, or DEL rejects the address. Characters above 0x7F pass.
    for (QChar c : value) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    // The limit counts QString code units, not bytes.
    return value.size() <= 512;
}

// The map types by their number (0 normal, 1 event, 2 heat).
const QStringList kMapTypes = {"normal", "event", "heat"};

std::string WithoutTrailingSlash(QString value) {
    while (value.endsWith('/')) {
        value.chop(1);
    }
    return value.toStdString();
}

} // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments) {
    CCommandLine result;
    // Index 0 is the program itself, so the walk starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // On success this reads the next argument into out and advances i past it, so the loop's
        // own ++i lands on the next option. At the end of the list it sets error and returns
        // false, and every caller then breaks out of the loop.
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        QString text;
        // Flags may be given more than once. For options with values, a repeat overwrites the
        // earlier value.
        if (name == "--help" || name == "-h") {
            result.help = true;
        } else if (name == "--version") {
            result.version = true;
        } else if (name == "--no-splash") {
            result.noSplash = true;
        } else if (name == "--track") {
            result.track = true;
        } else if (name == "--api-host" || name == "--ratings-host" || name == "--update-host") {
            if (!value(text)) {
                break;
            }
            if (!IsHostAddress(text)) {
                result.error = name + " takes an http:// or https:// address";
                break;
            }
            // The three host options share one check. The reference picks the field named by the
            // option, so "--ratings-host X" writes only ratingsHost.
            auto& target = name == "--api-host"       ? result.apiHost
                           : name == "--ratings-host" ? result.ratingsHost
                                                      : result.updateHost;
            target = WithoutTrailingSlash(text);
        } else if (name == "--protocol") {
            if (!value(text)) {
                break;
            }
            // An empty optional from ParseServiceProtocol counts as a bad value and becomes the
            // error below.
            result.protocol = ParseServiceProtocol(text.toStdU16String());
            if (!result.protocol) {
                result.error = "--protocol takes v1 or v2";
                break;
            }
        } else if (name == "--ca-file") {
            if (!value(text)) {
                break;
            }
            // The path is stored as given. Whether the file exists is not checked here.
            result.caFile = text.toStdString();
        } else if (name == "--profile") {
            // The value goes straight into the QString field, so even an empty argument is
            // accepted as the file name.
            if (!value(result.profileFile)) {
                break;
            }
        } else if (name == "--screenshot") {
            if (!value(result.screenshotFile)) {
                break;
            }
        } else if (name == "--window") {
            if (!value(text)) {
                break;
            }
            if (text != "main" && text != "map") {
                result.error = "--window takes main or map";
                break;
            }
            // Only "main" or "map" reach this line, and mapWindow is true for "map" alone.
            result.mapWindow = text == "map";
        } else if (name == "--map-type") {
            if (!value(text)) {
                break;
            }
            // The position in kMapTypes is the type number, so "event" gives 1. The match is
            // case-sensitive, so "Event" is refused.
            const qsizetype type = kMapTypes.indexOf(text);
            if (type < 0) {
                result.error = "--map-type takes normal, event or heat";
                break;
            }
            result.mapType = static_cast<int>(type);
        } else if (name == "--virtual-display") {
            if (!value(text)) {
                break;
            }
            if (text != "mono" && text != "colour" && text != "both") {
                result.error = "--virtual-display takes mono, colour or both";
                break;
            }
            // "mono" sets only virtualMono, "colour" only virtualColour, and "both" sets both.
            result.virtualMono = text != "colour";
            result.virtualColour = text != "mono";
        } else if (name == "--after") {
            if (!value(text)) {
                break;
            }
            bool ok = false;
            result.screenshotAfter = text.toDouble(&ok);
            if (!ok || result.screenshotAfter < 0 || result.screenshotAfter > 3600) {
                result.error = "--after takes a number of seconds";
                break;
            }
        } else {
            // Any unrecognised argument, such as a stray positional word or a misspelt option,
            // ends the walk here.
            result.error = "unknown option " + name;
            break;
        }
    }
    // help and version may be set alongside an error from a later argument, so callers decide
    // which to honour.
    return result;
}

// Fixed text listing the same options that Parse accepts. The two are not derived from each other,
// so a new option must be added to both.
QString CCommandLine::Usage() {
    return "usage: velmora [--protocol v1|v2] [--api-host URL] [--ratings-host URL]\n"
           "               [--update-host URL] [--ca-file FILE] [--profile INI_FILE]\n"
           "               [--no-splash] [--track]\n"
           "               [--screenshot PNG_FILE [--after SECONDS]] [--window main|map]\n"
           "               [--map-type normal|event|heat]\n"
           "               [--virtual-display mono|colour|both] [--help] [--version]\n";
}

// Fixed text as well. The option list and the file locations must be kept in step with Parse by
// hand.
QString CCommandLine::HelpText() {
    // The manual page is written from this text: paths name the usual places,
    // never the ones of the machine it is built on.
    return "Usage: velmora [OPTION]...\n"
           "Follow a Guild Wars 2 World versus World match: scores and points per tick,\n"
           "claims with their protection countdowns, popups and sounds for your side,\n"
           "a match log, charts, guild emblems and world rankings.\n"
           "\n"
           "Options:\n"
           "      --protocol VERSION     the version of the game's web service for this run:\n"
           "                             v2 (the current one) or v1 (the original one, now\n"
           "                             only recorded or simulated); setting\n"
           "                             Network/Protocol, default v2\n"
           "      --api-host URL         the game's web service for this run\n"
           "                             (setting Network/ApiHost, default\n"
           "                             https://api.guildwars2.com)\n"
           "      --ratings-host URL     the world ratings service for this run\n"
           "                             (setting Network/RatingsHost, default\n"
           "                             http://gw2stats.net)\n"
           "      --update-host URL      the update host for this run (setting\n"
           "                             Network/UpdateHost, empty by default: no check)\n"
           "      --ca-file FILE         an extra certificate authority file for HTTPS\n"
           "      --profile INI_FILE     read and write the settings in this INI file\n"
           "      --track                switch tracking on once the first match is selected\n"
           "      --no-splash            start without the splash window\n"
           "      --virtual-display mono|colour|both\n"
           "                             show the keyboard display pages in a window, three\n"
           "                             times their size, with clickable buttons: the\n"
           "                             monochrome display (160 x 43), the colour display\n"
           "                             (320 x 240) or both; only with \"Use G13/G19\" on\n"
           "                             in the options (setting General/Use LCD, on by\n"
           "                             default), read at start\n"
           "      --screenshot PNG_FILE  save a picture of a window (see --window), then quit\n"
           "      --after SECONDS        take that picture after this many seconds\n"
           "                             (default 3)\n"
           "      --window WINDOW        the window of that picture: main (the default: the\n"
           "                             main window with the popups and other windows it\n"
           "                             shows) or map (the map window, opened at start)\n"
           "      --map-type TYPE        the map window's type at start: normal (the\n"
           "                             default), event or heat\n"
           "  -h, --help                 show this help and exit\n"
           "      --version              show the version and exit\n"
           "\n"
           "Protocol and host options apply to this run only; they are never stored in\n"
           "the settings.\n"
           "\n"
           "Files:\n"
           "  ~/.config/Lumenfold/Velmora.ini\n"
           "                             the settings ($XDG_CONFIG_HOME/Lumenfold/Velmora.ini\n"
           "                             when XDG_CONFIG_HOME is set)\n"
           "  ~/.local/share/Lumenfold/Velmora/\n"
           "                             guild records, emblem pictures and dye colours, in\n"
           "                             the folders Guilds, Emblems and Colors, and the\n"
           "                             current web service's objective names in\n"
           "                             \"WvW Objectives.LANGUAGE.cache\" (below\n"
           "                             $XDG_DATA_HOME when that is set)\n"
           "  ~/Documents/\n"
           "                             the match logs, written when \"Log Match\" is on;\n"
           "                             the options dialog chooses their folder\n"
           "                             (\"Match Logs\")\n"
           "  /usr/share/velmora/\n"
           "                             objective names, sounds and emblem layers shipped\n"
           "                             with Velmora: share/velmora beside the folder of\n"
           "                             the program, or that folder itself in a build\n";
}

QString CCommandLine::VersionText() {
    CVersionInfo info;
    // Read asks for the version strings in the language with this identifier. If it fails, only
    // the bare program name is printed.
    constexpr std::uint16_t kEnglish = 0x0409;
    if (!info.Read(kEnglish)) {
        return "velmora\n";
    }
    return "velmora (" + QString::fromStdU16String(info.GetProductName()) + ") " +
           QString::fromStdU16String(info.GetProductVersion()) + "\n" +
           QString::fromStdU16String(info.GetLegalCopyright()) + "\n";
}

} // namespace velmora
