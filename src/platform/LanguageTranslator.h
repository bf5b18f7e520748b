#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <array>

namespace velmora {

// Binds a language index (0 English, 1 French, 2 German, 3 Spanish; any
// other English) to the application's translators: Velmora's own texts from
// the translations built into the program, and Qt's own dialogs' texts where
// the system has them. Installing or removing sends every window a
// LanguageChange event. Needs the application object; one at a time.
class CLanguageTranslator {
public:
    static constexpr int kLanguageCount = 4;

    CLanguageTranslator() = default;
    // Removes what it installed.
    ~CLanguageTranslator();
    CLanguageTranslator(const CLanguageTranslator&) = delete;
    CLanguageTranslator& operator=(const CLanguageTranslator&) = delete;

    // Installs the language's translations; the language already installed
    // changes nothing. Returns whether Velmora's own translation loaded
    // (English needs none: its texts are the ones written).
    bool Apply(int language);
    // The language last applied, -1 before.
    int Language() const { return language_; }

    // The locale of a language index: its words for days and months.
    static QLocale Locale(int language);
    // A text of a translation context in each language (index order), for
    // sizes that must fit every language; untranslated texts as written.
    static std::array<QString, kLanguageCount> InEveryLanguage(const char* context,
                                                               const char* source);

private:
    void Remove();

    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
    int language_ = -1;
};

} // namespace velmora
