#pragma once

#include "Json.h"

#include "core/model/WvWMatch.h"

namespace velmora::inspect {

// One snapshot as a JSON object: the five score records and the 76 objectives.
void WriteSnapshotJson(CJson& json, const CWvWMatch& snapshot);

} // namespace velmora::inspect
