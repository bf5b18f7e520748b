/*
 * Writes one CWvWMatch as a JSON object of its score records and its objectives, adding the
 * service fields when asked.
 */
#include "SnapshotJson.h"

namespace velmora::inspect {

void WriteSnapshotJson(CJson& json, const CWvWMatch& snapshot, bool serviceFields) {
    json.BeginObject().Key("scores").BeginArray();
    for (const CWvWScore& score : snapshot.scores) {
        json.BeginObject();
        json.Key("red").Value(score.redScore);
        json.Key("blue").Value(score.blueScore);
        json.Key("green").Value(score.greenScore);
        json.Key("bloodlust").Value(score.bloodlustHolder);
        json.EndObject();
    }
    json.EndArray().Key("objectives").BeginArray();
    // Objectives are indexed 1 to 76, so slot 0 of the array is never written, and each is printed
    // whether or not it is filled.
    for (int id = 1; id <= 76; ++id) {
        const CWvWObjective& objective = snapshot.objectives[static_cast<std::size_t>(id)];
        json.BeginObject();
        json.Key("id").Value(id);
        json.Key("map").Value(objective.map);
        json.Key("owner").Value(objective.owner);
        json.Key("guild").Value(std::u16string_view(objective.guildId));
        if (serviceFields) {
            json.Key("v2_id").Value(std::u16string_view(objective.v2Id));
            json.Key("since").Value(objective.since);
            json.Key("claimed_at");
            // A claimedAt of 0 is treated as unclaimed and written as null.
            if (objective.claimedAt != 0) {
                json.Value(objective.claimedAt);
            } else {
                json.Null();
            }
        }
        json.EndObject();
    }
    json.EndArray().EndObject();
}

} // namespace velmora::inspect
