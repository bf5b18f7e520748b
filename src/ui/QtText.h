#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// A UTF-16 text of the core as a Qt string.
inline QString ToQt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace velmora
