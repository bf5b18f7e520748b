/*
 * Loads the objective catalogue from a data folder into an objective table and a siege table, then
 * prints each siege slot from 1 upward as one JSON object. For ids up to 76, the name, display
 * name, type and points come from the objective table. For later ids they come from the siege
 * place, with type and points 0. A failed catalogue load ends with exit code 1, while a failed
 * names load only sets names_file_read to false.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/catalogue/ObjectiveCatalogue.h"

#include <filesystem>
#include <iostream>

namespace velmora::inspect {

namespace {} // namespace

int RunCatalogue(const CArgs& args, std::ostream& out) {
    // --lang picks the language of the names file and is 0 when absent.
    const int language = static_cast<int>(args.IntOption("lang", 0));
    const std::filesystem::path directory =
        args.Option("dir") ? std::filesystem::path(*args.Option("dir")) : DataFolder();

    auto table = std::make_unique<ObjectiveTable>();
    auto siege = std::make_unique<SiegeTable>();
    CObjectiveCatalogue catalogue(directory);
    // Only the objective and siege tables are filled; the other two targets are null.
    const CCatalogueTargets targets{table.get(), nullptr, siege.get(), nullptr};
    if (catalogue.LoadObjectiveCatalogue(false, targets) != 0) {
        std::cerr << "velmora-inspect catalogue: cannot read '"
                  << (directory / CObjectiveCatalogue::kLocationFile).string() << "'\n";
        return 1;
    }
    // Runs only once the catalogue itself has loaded.
    const bool namesRead = catalogue.LoadObjectiveNames(language, targets) == 0;

    CJson json(out);
    json.BeginObject();
    json.Key("language").Value(language);
    json.Key("names_file_read").Value(namesRead);
    json.Key("objectives").BeginArray();
    // Slot 0 is skipped, and the loop stops before kSiegeSlots.
    for (int id = 1; id < kSiegeSlots; ++id) {
        const CSiegePlace& place = (*siege)[static_cast<std::size_t>(id)];
        // Ids 1 to 76 also have an objective table record; later ids use the siege place alone.
        const bool objective = id <= 76;
        const CWvWObjective* record = objective ? &(*table)[static_cast<std::size_t>(id)] : nullptr;
        json.BeginObject();
        json.Key("id").Value(place.id);
        json.Key("name").Value(std::u16string_view(record ? record->name : place.name));
        json.Key("display_name")
            .Value(std::u16string_view(record ? record->displayName : place.displayName));
        json.Key("type").Value(record ? record->type : 0);
        json.Key("points").Value(record ? record->points : 0);
        json.Key("x").Value(place.x);
        json.Key("y").Value(place.y);
        json.Key("hit_size").Value(place.hitSize);
        json.Key("map").Value(place.map);
        json.EndObject();
    }
    json.EndArray().EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
