#pragma once

#include <QString>
#include <string_view>

namespace vantile::platform {

// The program keeps its texts as UTF-8; Qt shows them as QString.
inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vantile::platform
