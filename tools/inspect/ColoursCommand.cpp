/*
 * Reads a colours document, in the default format or the v2 format with --v2, given the output
 * folder, and reports how many colours it held. The reader passes each colour to the keep
 * callback. The callback records the file name when that colour's file exists in the folder, and
 * holds on to the first three records. The JSON gives the count, how many files were found, up to
 * three of their names, and the first three records with their materials.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/emblems/ColoursDocument.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/V2ColoursReader.h"

#include <iostream>
#include <vector>

namespace velmora::inspect {

namespace {
// Documents over 64 MiB are refused.
constexpr std::size_t kMaxDocumentBytes = 64u << 20;
// At most three file names and three records are printed.
constexpr std::size_t kShownColours = 3;
} // namespace

void WriteColour(CJson& json, const CGWColor& colour) {
    json.Key("id").Value(colour.id);
    json.Key("name").Value(std::u16string_view(colour.name));
    json.Key("base_rgb")
        .BeginArray()
        .Value(colour.baseRed)
        .Value(colour.baseGreen)
        .Value(colour.baseBlue)
        .EndArray();
    json.Key("materials").BeginArray();
    // Collects the materials and, when present, the fur sub-colour last, so all are printed by one
    // loop in the same form.
    std::vector<const CGWSubColor*> materials;
    for (const CGWSubColor& material : colour.materials) {
        materials.push_back(&material);
    }
    if (colour.fur) {
        materials.push_back(&*colour.fur);
    }
    for (const CGWSubColor* each : materials) {
        const CGWSubColor& material = *each;
        json.BeginObject();
        json.Key("name").Value(std::u16string_view(material.name));
        json.Key("id").Value(material.id);
        json.Key("rgb")
            .BeginArray()
            .Value(material.red)
            .Value(material.green)
            .Value(material.blue)
            .EndArray();
        json.Key("brightness").Value(material.brightness);
        json.Key("hue").Value(material.hue);
        // Contrast, saturation and lightness are converted to double and written with ten
        // significant digits.
        json.Key("contrast").Value(static_cast<double>(material.contrast));
        json.Key("saturation").Value(static_cast<double>(material.saturation));
        json.Key("lightness").Value(static_cast<double>(material.lightness));
        json.EndObject();
    }
    json.EndArray();
}

int RunColours(const CArgs& args, std::ostream& out) {
    const auto folder = args.Option("out");
    // Exactly one file and --out are required; otherwise the exit code is 2.
    if (args.Positional().size() != 1 || !folder) {
        std::cerr << "usage: velmora-inspect colours [--v2] FILE --out DIR\n";
        return 2;
    }
    const auto& path = args.Positional()[0];
    auto text = ReadDocumentText("colours", path, kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
    std::vector<std::unique_ptr<CGWColor>> shown;
    std::vector<std::string> files;
    // Called once per colour read. Colours past the first three are destroyed when the callback
    // returns.
    const auto keep = [&](std::unique_ptr<CGWColor> colour) {
        const auto file = colour->FilePath(*folder);
        // A file is counted only if it exists in the folder at the moment its colour is read.
        if (std::filesystem::exists(file)) {
            files.push_back(file.filename().string());
        }
        if (shown.size() < kShownColours) {
            shown.push_back(std::move(colour));
        }
    };
    int count = 0;
    if (args.Flag("v2")) {
        // The v2 reader takes UTF-8, so the decoded text is encoded back. No result means the file
        // is not a colours document, which ends with exit code 1.
        const auto read = CV2ColoursReader::ReadColoursDocument(ToUtf8(*text), *folder, keep);
        if (!read) {
            std::cerr << "velmora-inspect colours: '" << path << "' is not a colours document\n";
            return 1;
        }
        count = *read;
    } else {
        // The default reader takes the decoded text itself and returns the count directly.
        count = ReadColoursDocument(std::move(*text), *folder, keep);
    }
    CJson json(out);
    json.BeginObject();
    json.Key("colours").Value(count);
    // Counts all files found, though only three names are listed.
    json.Key("files_written").Value(static_cast<std::int64_t>(files.size()));
    json.Key("first_files").BeginArray();
    for (std::size_t i = 0; i < files.size() && i < kShownColours; ++i) {
        json.Value(std::string_view(files[i]));
    }
    json.EndArray();
    json.Key("first_records").BeginArray();
    for (const auto& colour : shown) {
        json.BeginObject();
        WriteColour(json, *colour);
        json.EndObject();
    }
    json.EndArray().EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
