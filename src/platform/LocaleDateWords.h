#pragma once

#include "core/time/DateWords.h"

#include <QLocale>

namespace velmora {

// Long dates in the words of a language index (0 English, 1 French, 2 German,
// 3 Spanish): English as "Tuesday, March 05, 2024", the others in their
// locale's long date form ("Dienstag, 5. März 2024"); times as "HH:mm:ss".
class CLocaleDateWords final : public IDateWords {
public:
    explicit CLocaleDateWords(int language = 0) { SetLanguage(language); }

    void SetLanguage(int language);

    std::u16string LongDateTime(TimeSec time) const override;
    std::u16string LongDate(TimeSec time) const override;

private:
    QLocale locale_;
    QString dateFormat_;
};

} // namespace velmora
