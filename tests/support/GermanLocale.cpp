/*
 * Implements CScopedGermanLocale. It tries to switch the C library to a German locale and sets the
 * C++ global locale to the classic locale with German number punctuation. The destructor puts both
 * back to "C" whether or not the C part succeeded.
 */
#include "support/GermanLocale.h"

#include <clocale>
#include <cstdlib>
#include <locale>

namespace velmora::test {

namespace {

// Number punctuation of German: decimal comma, dot between thousands.
class CGermanPunctuation final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The grouping "\3" means groups of three digits, so 1234567 becomes 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// The build's locale folder is tried first through LOCPATH. If that fails, LOCPATH is cleared so
// the system's locale names are tried instead.
bool SetGermanCLocale() {
#ifdef VELMORA_LOCALE_DIR
    setenv("LOCPATH", VELMORA_LOCALE_DIR, 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
        return true;
    }
    unsetenv("LOCPATH");
#endif
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

CScopedGermanLocale::CScopedGermanLocale() {
    cLibrary_ = SetGermanCLocale();
    // The C++ part uses its own facet and so does not depend on any installed locale; this is why
    // it always takes effect.
    std::locale::global(std::locale(std::locale::classic(), new CGermanPunctuation));
}

CScopedGermanLocale::~CScopedGermanLocale() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

} // namespace velmora::test
