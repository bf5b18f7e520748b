#pragma once

#include "core/catalogue/ObjectiveListRows.h"
#include "core/catalogue/SiegePlace.h"
#include "core/model/WvWMatch.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The records a catalogue load writes into; any of them may be absent.
struct CCatalogueTargets {
    ObjectiveTable* table = nullptr;
    CWvWMatch* working = nullptr;
    SiegeTable* siege = nullptr;
    IObjectiveListRows* rows = nullptr;
};

// Type code of a points tag of the location file (5 camp ... -5 ruin kinds).
int ObjectiveTypeFromPointsTag(int tag);
// Side of the click square of an objective type.
int HitSizeForType(int type);

// Reads the objective data files that ship beside the executable: the
// location file "WvW Location IDs.txt" and the four language files. A file
// that is missing, empty or does not name every objective 1..76 is damaged:
// it is listed in DamagedFiles, and with UseShippedCopies the copy built into
// the program is read instead.
class CObjectiveCatalogue {
public:
    static constexpr const char* kLocationFile = "WvW Location IDs.txt";
    static constexpr int kFixedPlaceHitSize = 60;

    // The bytes of a data file by its name; nothing when it cannot be read.
    using FileSource = std::function<std::optional<std::string>(const std::string& fileName)>;

    // Reads the files of a folder (at most 1 MiB each).
    explicit CObjectiveCatalogue(const std::filesystem::path& dataDirectory);
    explicit CObjectiveCatalogue(FileSource source);

    void UseShippedCopies(bool use) { useShipped_ = use; }
    // The names of the files found damaged by the loads so far.
    const std::vector<std::string>& DamagedFiles() const { return damaged_; }

    // Ids, names, points, types and positions; with namesOnly false it also
    // appends the list rows, with true it only renames them. -1 when the file
    // cannot be read (nothing changes then).
    int LoadObjectiveCatalogue(bool namesOnly, const CCatalogueTargets& targets);
    // Display names in the language (and names, for French, German and
    // Spanish). Sets the query suffix even when the file cannot be read.
    int LoadObjectiveNames(int language, const CCatalogueTargets& targets);

    std::u16string_view QuerySuffix() const { return querySuffix_; }
    static void AddFixedPlaces(SiegeTable& siege);

private:
    using CompleteTest = std::function<bool(const std::vector<std::u16string>&)>;

    std::optional<std::vector<std::u16string>> ReadLines(const std::string& fileName) const;
    // The lines of a data file; those of its built-in copy when the file is
    // damaged and copies are used.
    std::optional<std::vector<std::u16string>> ReadDataFile(const std::string& fileName,
                                                            const CompleteTest& complete);

    FileSource source_;
    bool useShipped_ = false;
    std::vector<std::string> damaged_;
    std::u16string_view querySuffix_ = u"?lang=en";
};

} // namespace velmora
