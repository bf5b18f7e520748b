/*
 * Installs and removes the two QTranslator objects for a language index. Apply normalises the
 * index and does nothing for the language already applied. Otherwise it removes both translators
 * through Remove, loads the program's own .qm from the resources and, except for English, Qt's
 * qtbase translation from the system's translations folder. Locale and InEveryLanguage use the
 * same normalisation and file names without touching the installed translators.
 */
#include "platform/LanguageTranslator.h"

#include "core/catalogue/WordTables.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace velmora {

namespace {

int Normalised(int language) {
    // Indices outside the English-to-Spanish range fall back to English, so -1 gives
    // kLanguageEnglish.
    return language >= kLanguageEnglish && language <= kLanguageSpanish ? language
                                                                        : kLanguageEnglish;
}

QString Code(int language) {
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// Built in by lrelease at build time (see src/platform/CMakeLists.txt).
QString OwnFile(int language) {
    return QStringLiteral(":/i18n/velmora_%1.qm").arg(Code(language));
}

} // namespace

CLanguageTranslator::~CLanguageTranslator() {
    Remove();
}

void CLanguageTranslator::Remove() {
    // Without an application object nothing is removed, and the installed flags stay as they are.
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (ownInstalled_) {
        QCoreApplication::removeTranslator(&own_);
        ownInstalled_ = false;
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
        qtInstalled_ = false;
    }
}

bool CLanguageTranslator::Apply(int language) {
    language = Normalised(language);
    if (language == language_) {
        // Applying the same language again repeats the first answer: true for English, otherwise
        // whether the own translation is installed.
        return ownInstalled_ || language == kLanguageEnglish;
    }
    // Both translators are removed before either one is reloaded.
    Remove();
    language_ = language;
    if (language == kLanguageEnglish) {
        // The texts as written; an English translation would only hold the
        // plural forms, so it is taken when there is one.
        if (own_.load(OwnFile(language)) && !own_.isEmpty()) {
            ownInstalled_ = QCoreApplication::installTranslator(&own_);
        }
        return true;
    }
    // Qt's own dialogs (the folder chooser, message box buttons), when the
    // system has their translation.
    if (qt_.load(QStringLiteral("qtbase_") + Code(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
    if (own_.load(OwnFile(language))) {
        ownInstalled_ = QCoreApplication::installTranslator(&own_);
    }
    return ownInstalled_;
}

QLocale CLanguageTranslator::Locale(int language) {
    switch (Normalised(language)) {
    case kLanguageFrench:
        return QLocale(QLocale::French, QLocale::France);
    case kLanguageGerman:
        return QLocale(QLocale::German, QLocale::Germany);
    case kLanguageSpanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

std::array<QString, CLanguageTranslator::kLanguageCount>
CLanguageTranslator::InEveryLanguage(const char* context, const char* source) {
    std::array<QString, kLanguageCount> texts;
    for (int language = 0; language < kLanguageCount; ++language) {
        QTranslator translator;
        QString text;
        // A fresh translator for each language leaves the installed ones untouched; a missing file
        // or an empty translation falls back to the source text.
        if (translator.load(OwnFile(language))) {
            text = translator.translate(context, source);
        }
        texts[static_cast<std::size_t>(language)] =
            text.isEmpty() ? QString::fromUtf8(source) : text;
    }
    return texts;
}

} // namespace velmora
