#pragma once

namespace velmora {

// Told after a chart of the model changed (series, values, titles or view).
class IChartListener {
public:
    virtual ~IChartListener() = default;
    virtual void OnChartChanged(int controlId) = 0;
};

} // namespace velmora
