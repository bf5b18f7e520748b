/*
 * Formats epoch seconds as long local dates. SetLanguage picks the locale of the index and the
 * date pattern, and both formatting methods apply that pattern through the locale, with
 * LongDateTime adding the time.
 */
#include "platform/LocaleDateWords.h"

#include "core/catalogue/WordTables.h"
#include "platform/LanguageTranslator.h"

#include <QDateTime>

namespace velmora {

void CLocaleDateWords::SetLanguage(int language) {
    locale_ = CLanguageTranslator::Locale(language);
    // English keeps the form the program has always shown.
    dateFormat_ = language >= kLanguageFrench && language <= kLanguageSpanish
                      ? locale_.dateFormat(QLocale::LongFormat)
                      : QStringLiteral("dddd, MMMM dd, yyyy");
}

std::u16string CLocaleDateWords::LongDateTime(TimeSec time) const {
    // fromSecsSinceEpoch gives local time, so the text follows the machine's time zone.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    return locale_.toString(local, dateFormat_ + QStringLiteral(" HH:mm:ss")).toStdU16String();
}

std::u16string CLocaleDateWords::LongDate(TimeSec time) const {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    return locale_.toString(local, dateFormat_).toStdU16String();
}

} // namespace velmora
