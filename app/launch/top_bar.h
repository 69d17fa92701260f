#pragma once

#include "app/launch/launch_records.h"

namespace Moonpebble::inline AppLayer
{

/// The pictures of a top bar, as the selector page's record names them; none before that page was built.
template <class Record>
class TopBarResources : public Tracked
{
public:
    void SetResourcesData(Record record) { _record = std::move(record); }
    const std::optional<Record>& GetResourcesData() const { return _record; }

private:
    std::optional<Record> _record;
};

using TopProgressBarModel = TopBarResources<TopProgressBar>;
using TopStarsBarModel = TopBarResources<TopStarsBar>;

class TopBarSystem : public Tracked
{};

}
