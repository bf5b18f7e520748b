/*
 * Copies the block into the reader's buffer, decodes it, then places it; a failed copy or short
 * block gives none, an unplaceable position gives a reading without canvas.
 */
#include "core/map/PositionReader.h"

namespace velmora {

std::optional<CPositionReading> CPositionReader::Read(const IPositionBlockSource& source,
                                                      const CPositionTable& table) {
    if (!source.CopyBlock(block_)) {
        return std::nullopt;
    }
    const std::optional<CLinkPosition> position = CPositionBlock::Read(block_);
    if (!position) {
        return std::nullopt;
    }
    return CPositionReading{*position, table.ToCanvas(*position)};
}

} // namespace velmora
