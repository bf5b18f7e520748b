#include "Commands.h"
#include "Json.h"

#include "core/map/PositionLinkName.h"
#include "core/map/PositionTable.h"
#include "platform/position/PositionLink.h"

#include <iostream>
#include <string>

namespace velmora::inspect {

int RunPosition(const CArgs& args, std::ostream& out) {
    const std::string name = args.Option("name").value_or(std::string(CPositionLinkName::kDefault));
    if (!CPositionLinkName::IsValid(std::u16string(name.begin(), name.end()))) {
        std::cerr << "velmora-inspect position: not a link name: " << name << '\n';
        return 2;
    }
    // A look from outside: an absent block is reported, never created.
    CPositionLink link;
    if (link.OpenPositionLink(name, CPositionLink::EOpen::OpenExisting) != 0) {
        std::cerr << "velmora-inspect position: no position block " << name << '\n';
        return 1;
    }
    CPositionBlock::Bytes block{};
    const bool copied = link.CopyBlock(block);
    link.ClosePositionLink();
    const std::optional<CLinkPosition> position =
        copied ? CPositionBlock::Read(block) : std::nullopt;
    if (!position) {
        std::cerr << "velmora-inspect position: the block could not be read\n";
        return 1;
    }
    const std::optional<CCanvasPoint> canvas = CPositionTable::Standard().ToCanvas(*position);

    CJson json(out);
    json.BeginObject();
    json.Key("map").Value(static_cast<std::int64_t>(position->mapId));
    json.Key("x").ExactValue(position->x);
    json.Key("z").ExactValue(position->z);
    json.Key("canvas");
    if (canvas) {
        json.BeginArray().Value(canvas->x).Value(canvas->y).EndArray();
    } else {
        json.Null();
    }
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
