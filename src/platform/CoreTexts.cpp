/*
 * Turns an English text written by the core into the installed language. Translate tries each
 * source of kSources in order and splits it with Pieces into the literal runs around its %1 and %2
 * markers. Values then checks whether the text is made of those runs and, if so, returns what lies
 * between them. The first source that fits is looked up in the CoreTexts context, and Filled puts
 * the captured values back into the translation. A text that no source fits comes back unchanged.
 */
#include "platform/CoreTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <optional>

namespace velmora {

namespace {

// Longer patterns before the shorter ones they contain.
constexpr std::array kSources = {
    // Popup captions and lines.
    QT_TRANSLATE_NOOP("CoreTexts", "Claim Lost"),
    QT_TRANSLATE_NOOP("CoreTexts", "Claimed"),
    QT_TRANSLATE_NOOP("CoreTexts", "NEW Version available !"),
    QT_TRANSLATE_NOOP("CoreTexts", "Siege Refresh Warning !"),
    QT_TRANSLATE_NOOP("CoreTexts", "Won"),
    QT_TRANSLATE_NOOP("CoreTexts", "Lost"),
    QT_TRANSLATE_NOOP("CoreTexts", "Click here for the release page"),
    QT_TRANSLATE_NOOP("CoreTexts", "New Version %1 available"),
    QT_TRANSLATE_NOOP("CoreTexts", "Siege expires in %1 Minutes"),
    QT_TRANSLATE_NOOP("CoreTexts", "New Matchup"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 objectives lost, %2 won"),
    QT_TRANSLATE_NOOP("CoreTexts", "1st Warning"),
    QT_TRANSLATE_NOOP("CoreTexts", "2nd Warning"),
    QT_TRANSLATE_NOOP("CoreTexts", "Last Warning"),
    // Map names.
    QT_TRANSLATE_NOOP("CoreTexts", "Green Borderland"),
    QT_TRANSLATE_NOOP("CoreTexts", "Blue Borderland"),
    QT_TRANSLATE_NOOP("CoreTexts", "Red Borderland"),
    QT_TRANSLATE_NOOP("CoreTexts", "Eternal Battlegrounds"),
    QT_TRANSLATE_NOOP("CoreTexts", "Unknown Map"),
    // The twelve fixed siege places.
    QT_TRANSLATE_NOOP("CoreTexts", "Citadel (Green)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Citadel (Blue)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Citadel (Red)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Blue) GBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Red) GBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Red) BBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Green) BBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Green) RBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Border Waypoint (Blue) RBL"),
    QT_TRANSLATE_NOOP("CoreTexts", "Hill Waypoint (Green)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Hill Waypoint (Blue)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Hill Waypoint (Red)"),
    // The claims list's time column: a ruin, a released claim.
    QT_TRANSLATE_NOOP("CoreTexts", "RoP"),
    QT_TRANSLATE_NOOP("CoreTexts", "Rel."),
    // The status picture and the match log.
    QT_TRANSLATE_NOOP("CoreTexts", "No change from the service since %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "The data file could not be opened Error: %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "The match log cannot be written: its lines are left out"),
    QT_TRANSLATE_NOOP(
        "CoreTexts",
        "The service asked for a pause of more than 10 minutes; polling again in %1 s"),
    // Chart tooltips.
    QT_TRANSLATE_NOOP("CoreTexts", "Score %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "PPT Score %1 (%2%)"),
    QT_TRANSLATE_NOOP("CoreTexts", "PPT Score %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "Kill Score %1 (%2%)"),
    QT_TRANSLATE_NOOP("CoreTexts", "Kill Score %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Camps"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Towers"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Keeps"),
    QT_TRANSLATE_NOOP("CoreTexts", "Castle"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Ruins"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 x Blood Lust"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Guild Claims"),
    // The map's objective tooltip: labels and the time since the last change.
    QT_TRANSLATE_NOOP("CoreTexts", "Name"),
    QT_TRANSLATE_NOOP("CoreTexts", "Guild"),
    QT_TRANSLATE_NOOP("CoreTexts", "Tag"),
    QT_TRANSLATE_NOOP("CoreTexts", "Changes"),
    QT_TRANSLATE_NOOP("CoreTexts", "Last Change"),
    QT_TRANSLATE_NOOP("CoreTexts", "Green"),
    QT_TRANSLATE_NOOP("CoreTexts", "Blue"),
    QT_TRANSLATE_NOOP("CoreTexts", "Red"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 Day(s) %2"),
};

// The literal pieces of a pattern between its values: "a %1 b %2" gives
// "a ", " b ", "". A fixed text is one piece.
QStringList Pieces(const QString& pattern) {
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only a percent sign followed by a digit 1 to 9 ends a piece; any other percent sign
        // stays literal, so "PPT Score %1 (%2%)" gives "PPT Score ", " (" and "%)".
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            pieces << piece;
            piece.clear();
            // Skips the digit: the marker's number is not kept, so values are collected in the
            // order the markers appear in the text.
            ++i;
        } else {
            piece += pattern[i];
        }
    }
    // The last piece is added even when it is empty, so a pattern with n markers gives n + 1
    // pieces.
    pieces << piece;
    return pieces;
}

// The values of the text when it has the pattern's pieces in order (each
// value at least one character), else nothing. Values are taken as short as
// the next piece allows.
std::optional<QStringList> Values(const QString& text, const QStringList& pieces) {
    // The first and last pieces must sit at the very ends of the text.
    if (!text.startsWith(pieces.front()) || !text.endsWith(pieces.back())) {
        return std::nullopt;
    }
    // A fixed text fits only when it is equal to the source, and it carries no values.
    if (pieces.size() == 1) {
        return text == pieces.front() ? std::optional<QStringList>(QStringList()) : std::nullopt;
    }
    // end is where the last piece starts; at is where the next value starts.
    const qsizetype end = text.size() - pieces.back().size();
    qsizetype at = pieces.front().size();
    QStringList values;
    for (qsizetype p = 1; p + 1 < pieces.size(); ++p) {
        // Searching from at + 1 keeps each value at least one character long and takes the first
        // place the piece occurs. Trace "PPT Score 5 (20%)": at is 10 and " (" is found at 11,
        // giving "5"; at becomes 13 and end is 15, giving "20".
        const qsizetype next = text.indexOf(pieces[p], at + 1);
        // A middle piece that runs into the last piece means the text does not fit.
        if (next < 0 || next + pieces[p].size() > end) {
            return std::nullopt;
        }
        values << text.mid(at, next - at);
        at = next + pieces[p].size();
    }
    // The final value must be non-empty too.
    if (end <= at) {
        return std::nullopt;
    }
    values << text.mid(at, end - at);
    return values;
}

QString Filled(const QString& pattern, const QStringList& values) {
    // At most two values are filled, which covers every source in kSources. The two-argument arg
    // puts the first value at %1 and the second at %2 wherever they stand, so a translation may
    // place %2 before %1.
    switch (values.size()) {
    case 0:
        return pattern;
    case 1:
        return pattern.arg(values[0]);
    default:
        return pattern.arg(values[0], values[1]);
    }
}

} // namespace

QString CCoreTexts::Translate(const QString& english) {
    // The first fitting source wins, so the order of kSources matters: "PPT Score 5 (20%)" would
    // also fit "PPT Score %1" with the value "5 (20%)".
    for (const char* source : kSources) {
        const QString pattern = QString::fromUtf8(source);
        if (const auto values = Values(english, Pieces(pattern))) {
            // The raw source is the lookup key; without a translation, translate returns the
            // source itself.
            return Filled(QCoreApplication::translate(kContext, source), *values);
        }
    }
    return english;
}

QString CCoreTexts::Translate(std::u16string_view english) {
    // The view need not end in a null character, because its length is passed explicitly.
    return Translate(QString::fromUtf16(english.data(), static_cast<qsizetype>(english.size())));
}

std::u16string CCoreTexts::TranslateU16(std::u16string_view english) {
    return Translate(english).toStdU16String();
}

// The span views the static array, so it stays valid for the whole run.
std::span<const char* const> CCoreTexts::Sources() {
    return kSources;
}

} // namespace velmora
