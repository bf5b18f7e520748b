#pragma once

namespace velmora::test {

// Switches the process to German number conventions (decimal comma) for the
// C library and the C++ global locale while it lives, and back to "C" after.
// The C part needs a de_DE.UTF-8 locale: the build compiles one into its
// folder when localedef is there, else the system's is used. CLibraryActive()
// says whether it could be switched; the C++ part always is.
class CScopedGermanLocale {
public:
    CScopedGermanLocale();
    ~CScopedGermanLocale();
    CScopedGermanLocale(const CScopedGermanLocale&) = delete;
    CScopedGermanLocale& operator=(const CScopedGermanLocale&) = delete;

    bool CLibraryActive() const { return cLibrary_; }

private:
    bool cLibrary_ = false;
};

} // namespace velmora::test
