// The objective data files: the first byte chooses where the input splits
// into a location file and a language file, the language, and whether the
// built-in copies stand in for damaged files.
#include "FuzzText.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/model/Codes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size == 0) {
        return 0;
    }
    const int language = data[0] & 3;
    const bool copies = (data[0] & 4) != 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.empty() ? 0 : (data[0] >> 3) * rest.size() / 31;
    const std::string location = rest.substr(0, split);
    const std::string names = rest.substr(split);

    CObjectiveCatalogue catalogue([&](const std::string& fileName) -> std::optional<std::string> {
        return fileName == CObjectiveCatalogue::kLocationFile ? location : names;
    });
    catalogue.UseShippedCopies(copies);
    auto table = std::make_unique<ObjectiveTable>();
    auto working = std::make_unique<CWvWMatch>();
    auto siege = std::make_unique<SiegeTable>();
    const CCatalogueTargets targets{table.get(), working.get(), siege.get(), nullptr};
    catalogue.LoadObjectiveCatalogue(false, targets);
    catalogue.LoadObjectiveNames(language, targets);
    catalogue.LoadObjectiveCatalogue(true, targets);
    fuzz::Require(catalogue.DamagedFiles().size() <= 3);
    if (copies) {
        // Whatever the files held, every objective has a name afterwards.
        for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
            fuzz::Require(!(*table)[static_cast<std::size_t>(id)].name.empty());
        }
    }
    return 0;
}
