#pragma once

#include "core/map/PositionBlock.h"

namespace velmora {

// Where a copy of the block comes from (the shared memory of the game).
class IPositionBlockSource {
public:
    virtual ~IPositionBlockSource() = default;
    // Copies the whole block into out; false when there is no block to copy.
    virtual bool CopyBlock(CPositionBlock::Bytes& out) const = 0;
};

} // namespace velmora
