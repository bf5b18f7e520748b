#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace velmora {

// The core writes its texts in English and stays free of Qt: popup captions,
// siege warnings, map names, the names of the fixed siege places, chart and
// map tooltips and a few notices. The windows word them in the language of
// the installed translation through here: a fixed text by its translation, a
// pattern ("Siege expires in %1 Minutes") with the values it carried. The
// translations live in the context kContext of the .ts files.
class CCoreTexts {
public:
    static constexpr const char* kContext = "CoreTexts";

    // The text in the current language; a text that is none of the core's
    // (names from the service, numbers) stays as it is.
    static QString Translate(std::u16string_view english);
    static QString Translate(const QString& english);
    static std::u16string TranslateU16(std::u16string_view english);

    // Every fixed text and pattern (values as %1 and %2), as the core writes them.
    static std::span<const char* const> Sources();
};

} // namespace velmora
