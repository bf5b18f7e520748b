/*
 * Builds a list of 432 invented dyes from a seed and writes it as JSON in two shapes. The
 * constructor takes every draw from one CReplayRandom, whose seed is mixed only from the seed
 * argument. Each dye draws one base hue, saturation and lightness. MakeMaterial then jitters those
 * for cloth, leather and metal separately and turns the brightness into an RGB triple. Document
 * writes an object keyed by dye id with line breaks between array items. CurrentDocument writes a
 * flat array with no breaks, can be filtered to the requested ids, and adds a fur copy of cloth
 * and an empty category list.
 */
#include "DyeCatalogue.h"

#include "JsonText.h"
#include "ReplayRandom.h"

#include <algorithm>
#include <cmath>

namespace velmora::replay {

namespace {

// Tones follow the dye index and things follow a shifted index; 18 tones times 24 things gives 432
// pairs, which the static_assert checks against kDyeCount.
constexpr const char* kTones[] = {"Pale",    "Deep",  "Dusky",  "Bright", "Misty",  "Burnt",
                                  "Frosted", "Smoky", "Velvet", "Faded",  "Rich",   "Muted",
                                  "Glossy",  "Dark",  "Soft",   "Wild",   "Stormy", "Sunlit"};
constexpr const char* kThings[] = {"Ember",    "Moss",    "Harbour", "Thistle", "Copper",  "Lagoon",
                                   "Quartz",   "Heather", "Saffron", "Slate",   "Clover",  "Garnet",
                                   "Dune",     "Pine",    "Orchid",  "Rust",    "Glacier", "Plum",
                                   "Marigold", "Ash",     "Cobalt",  "Fern",    "Amber",   "Coral"};

// Turns a unit fraction into a 0..255 channel by rounding, then clamping, so 0.5 gives
// lround(127.5) = 128 and negative values give 0.
int Channel(double value) {
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
}

// A plain HSL to RGB conversion; the numbers only have to look like dyes.
std::array<int, 3> ToRgb(double hueDegrees, double saturation, double lightness) {
    // c is the chroma and h the 60-degree sector. For hue 200, s = 1, l = 0.5 this gives c = 1, h
    // ≈ 3.33 and x ≈ 0.667, so sector 3 sets g = x and b = c, and the result is (0, 170, 255).
    const double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double h = std::fmod(hueDegrees, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    // m lifts all three channels by the same amount so the colour reaches the requested lightness.
    const double m = lightness - c / 2;
    return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

// Keeps five decimals, so 1.234567 becomes 1.23457 before Number prints it.
double Rounded(double value) {
    return std::round(value * 100000.0) / 100000.0;
}

CDyeMaterial MakeMaterial(CReplayRandom& random, int hue, double baseSaturation,
                          double baseLightness) {
    CDyeMaterial material;
    // Jitters the hue by up to six degrees and wraps it; adding 360 before the modulo keeps it
    // non-negative, so hue 2 with -6 gives 356.
    material.hue = (hue + random.Between(-6, 6) + 360) % 360;
    material.brightness = random.Between(-40, 45);
    material.contrast = Rounded(0.6 + random.Unit() * 1.4);
    material.saturation =
        Rounded(std::clamp(baseSaturation + (random.Unit() - 0.5) * 0.2, 0.0, 1.9));
    material.lightness = Rounded(std::clamp(baseLightness + (random.Unit() - 0.5) * 0.2, 0.3, 1.9));
    // The RGB lightness comes from brightness rather than the stored lightness: brightness -40
    // gives 0.3 and 45 gives 0.725.
    const double light = std::clamp(0.5 + material.brightness / 200.0, 0.08, 0.92);
    // Stored saturation can reach 1.9, but the conversion caps it at 1.
    material.rgb = ToRgb(material.hue, std::min(material.saturation, 1.0), light);
    return material;
}

void WriteMaterial(CJsonText& json, const char* key, const CDyeMaterial& material) {
    json.Key(key).BeginObject();
    json.Key("brightness").Int(material.brightness);
    json.Key("contrast").Number(material.contrast);
    json.Key("hue").Int(material.hue);
    json.Key("saturation").Number(material.saturation);
    json.Key("lightness").Number(material.lightness);
    json.Key("rgb")
        .BeginArray()
        .Int(material.rgb[0])
        .Int(material.rgb[1])
        .Int(material.rgb[2])
        .EndArray();
    json.EndObject();
}

} // namespace

CDyeCatalogue::CDyeCatalogue(std::uint64_t seed) {
    // Mixing the seed with a constant gives this catalogue its own stream; the guild roster mixes
    // the same seed with a different constant.
    CReplayRandom random(CReplayRandom::Mix(seed, 0xD7E));
    constexpr int kTones_ = static_cast<int>(std::size(kTones));
    constexpr int kThings_ = static_cast<int>(std::size(kThings));
    static_assert(kTones_ * kThings_ >= kDyeCount);
    int id = 1;
    for (int i = 0; i < kDyeCount; ++i) {
        CDye dye;
        // Ids start from 1 and step by 1, or by 2 with a 0.2 chance, so the first id is 2 or 3 and
        // ids only ever rise.
        id += random.Chance(0.2) ? 2 : 1; // the service's ids have gaps
        dye.id = id;
        // For i = 0 this gives "Pale Ember"; for i = 18 the tone wraps to 0 and the thing index is
        // (1 + 18) % 24 = 19, giving "Pale Ash".
        dye.name = std::string(kTones[i % kTones_]) + " " + kThings[(i / kTones_ + i) % kThings_];
        const int hue = random.Between(0, 359);
        const double saturation = random.Unit() * 1.2;
        const double lightness = 0.6 + random.Unit() * 1.2;
        // All three materials start from the same base values. The order of these calls fixes
        // which draws each material gets.
        dye.cloth = MakeMaterial(random, hue, saturation, lightness);
        dye.leather = MakeMaterial(random, hue, saturation, lightness);
        dye.metal = MakeMaterial(random, hue, saturation, lightness);
        dyes_.push_back(std::move(dye));
    }
}

std::string CDyeCatalogue::Document() const {
    CJsonText json;
    json.BeginObject().Key("colors").BeginObject();
    for (const auto& dye : dyes_) {
        json.Key(std::to_string(dye.id)).BeginObject();
        json.Key("name").String(dye.name);
        // Every dye writes the same base_rgb triple, whatever its materials are.
        json.Key("base_rgb").BeginArray().Int(128).Int(26).Int(26).EndArray();
        WriteMaterial(json, "cloth", dye.cloth);
        WriteMaterial(json, "leather", dye.leather);
        WriteMaterial(json, "metal", dye.metal);
        json.EndObject();
    }
    json.EndObject().EndObject();
    return json.Take();
}

// Each dye is looked up in ids with a linear search. The output follows catalogue order, ids not
// in the catalogue are skipped, and a repeated id still yields the dye once.
std::string CDyeCatalogue::CurrentDocument(bool all, const std::vector<int>& ids) const {
    // false turns off the line feed between array items, so the document is one line.
    CJsonText json(false);
    json.BeginArray();
    for (const auto& dye : dyes_) {
        if (!all && std::find(ids.begin(), ids.end(), dye.id) == ids.end()) {
            continue;
        }
        json.BeginObject();
        json.Key("id").Int(dye.id);
        json.Key("name").String(dye.name);
        json.Key("base_rgb").BeginArray().Int(128).Int(26).Int(26).EndArray();
        WriteMaterial(json, "cloth", dye.cloth);
        WriteMaterial(json, "leather", dye.leather);
        WriteMaterial(json, "metal", dye.metal);
        WriteMaterial(json, "fur", dye.cloth);
        json.Key("categories").BeginArray().EndArray();
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

} // namespace velmora::replay
