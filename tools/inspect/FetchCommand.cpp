/*
 * Fetches one URL and prints the fetch result code, the latency reported through the callback
 * (null when none is reported) and the body as text. The exit code is 0 whatever the fetch result.
 */
#include "Commands.h"
#include "Json.h"

#include "net/http/UrlUtil.h"

#include <iostream>
#include <optional>

namespace velmora::inspect {

int RunFetch(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect fetch URL [--ca FILE]\n";
        return 2;
    }
    CFetchOptions options;
    // Without --ca, an empty file name is passed.
    options.caFile = args.Option("ca").value_or("");
    std::optional<int> latency;
    options.onLatency = [&latency](int milliseconds) { latency = milliseconds; };

    std::u16string body;
    const int result = CUrlUtil::GetURLSite(args.Positional().front(), body, options);

    CJson json(out);
    json.BeginObject().Key("result").Value(result).Key("latency_ms");
    if (latency) {
        json.Value(*latency);
    } else {
        json.Null();
    }
    json.Key("body").Value(std::u16string_view(body)).EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
