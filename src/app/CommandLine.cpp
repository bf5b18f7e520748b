#include "app/CommandLine.h"

namespace velmora {

namespace {

// Hosts are plain http(s) addresses without spaces or control characters.
bool IsHostAddress(const QString& value) {
    if (!value.startsWith("http://") && !value.startsWith("https://")) {
        return false;
    }
    for (QChar c : value) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    return value.size() <= 512;
}

std::string WithoutTrailingSlash(QString value) {
    while (value.endsWith('/')) {
        value.chop(1);
    }
    return value.toStdString();
}

} // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments) {
    CCommandLine result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        QString text;
        if (name == "--help" || name == "-h") {
            result.help = true;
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
            auto& target = name == "--api-host"       ? result.apiHost
                           : name == "--ratings-host" ? result.ratingsHost
                                                      : result.updateHost;
            target = WithoutTrailingSlash(text);
        } else if (name == "--ca-file") {
            if (!value(text)) {
                break;
            }
            result.caFile = text.toStdString();
        } else if (name == "--profile") {
            if (!value(result.profileFile)) {
                break;
            }
        } else if (name == "--screenshot") {
            if (!value(result.screenshotFile)) {
                break;
            }
        } else if (name == "--map-screenshot") {
            if (!value(result.mapScreenshotFile)) {
                break;
            }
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
            result.error = "unknown option " + name;
            break;
        }
    }
    return result;
}

QString CCommandLine::Usage() {
    return "usage: velmora [--api-host URL] [--ratings-host URL] [--update-host URL]\n"
           "               [--ca-file FILE] [--profile INI_FILE] [--no-splash] [--track]\n"
           "               [--screenshot PNG_FILE] [--map-screenshot PNG_FILE]\n"
           "               [--after SECONDS]\n";
}

} // namespace velmora
