#pragma once

#include "Json.h"

#include "core/model/WvWMatch.h"

namespace velmora::inspect {

// One snapshot as a JSON object: the five score records and the 76 objectives.
// With serviceFields each objective also has the current web service's id
// ("v2_id", "" for an empty slot), its "since" and "claimed_at" (null when
// unclaimed), in seconds since 1970.
void WriteSnapshotJson(CJson& json, const CWvWMatch& snapshot, bool serviceFields = false);

} // namespace velmora::inspect
