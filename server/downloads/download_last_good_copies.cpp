// The download manager's rule for the content files and page records it has read in this run: each stands in for a
// later download of its file that fails, is left unanswered or cannot be read.
#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/core/routine.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Backend
{

void DownloadManager::AwaitWithLastGoodCopy(const ItemPtr& item)
{
    if (item->type != DownloadType::JSON || !_lastGoodTexts.StandInFor(_locations.GetServerPath(item->key), nullptr))
        return;
    const auto impatient = [this, item, attempt = item->retries] {
        const bool isUnderWay = std::ranges::count(inProgressDownloadsDictionary, item) > 0 && item->retries == attempt;
        const std::string* kept = _lastGoodTexts.StandInFor(_locations.GetServerPath(item->key), nullptr);
        if (!isUnderWay || !kept)
            return;
        QvDebug::LogError(
            fmt::format("DownloadManager: {} is slow in coming; its last good copy stands in", item->key));
        // The download goes on, and what it brings is kept for the next request.
        OnDownloadSuccess(item, {.Text = *kept});
    };
    CallAfter(LAST_GOOD_COPY_PATIENCE, {this, impatient});
}

void DownloadManager::OnServerDownloadEnd(const ItemPtr& item, Result<DownloadPayload> payload, Fault fault)
{
    if (item->type == DownloadType::JSON)
        if (const std::string* kept =
                _lastGoodTexts.StandInFor(_locations.GetServerPath(item->key), payload ? &payload->Text : nullptr))
        {
            QvDebug::LogError(fmt::format("DownloadManager: {} {}; its last good copy stands in", item->key,
                                          payload ? "cannot be read" : "could not be had: " + payload.Error()));
            payload = DownloadPayload{.Text = *kept};
            fault = Fault::None;
        }
    OnDownloadEnd(item, payload, fault);
}

}
