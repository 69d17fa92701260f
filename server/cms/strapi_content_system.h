#pragma once

#include <map>

#include "framework/resources/resource_system.h"
#include "framework/views/behaviour_base.h"
#include "host/net/backoff.h"
#include "server/cms/content_system.h"
#include "server/cms/strapi_configuration.h"
#include "server/downloads/last_good_texts.h"

namespace Moonpebble::inline Backend
{

/// Builds the records from the content-management server's four configurations. The pop-up texts are fetched at every
/// start, the others only when they are not cached. Each configuration that could be read is kept as its last good
/// copy, and a good file that is cached counts as one. When a download cannot be read, fails or is late, that
/// copy stands in and the download is still asked for, to be kept for the next start. Without a copy it waits for the
/// download without a time-out; one that cannot be read leaves no pop-up or first-time-flow record, and the sticker
/// book goes without that list.
class StrapiContentSystem final : public BehaviourBase, public IContentSystem
{
public:
    Ref<IResourceSystem> Resources;
    GroupStrapiConfiguration Configuration;

    void Initialize(const std::string& contentUrlRoot, Callback<> callback) override;

private:
    template <class T>
    struct Slot;
    struct Load;
    template <class T>
    using SlotOf = Slot<T> Load::*;

    /// A stored text that is no `T`, or a `T` that lacks what its pop-ups or screens show, is a failure.
    template <class T>
    Result<T> Read(const std::string& id);
    /// None when nothing is stored under the id or what is cannot be read.
    template <class T>
    std::optional<T> ReadStored(const std::string& id);
    template <class T>
    void Obtain(StrapiConfigType type, SlotOf<T> slot);
    /// Keeps what has come if it can be read, and hands it on to the load, if that still waits, or else the last good
    /// copy.
    template <class T>
    void OnArrival(const std::weak_ptr<Load>& load, SlotOf<T> slot, const std::string& url);
    /// The last good copy stands in, if there is one, for a download that `what` says has failed.
    template <class T>
    void OnFailure(const std::weak_ptr<Load>& load, SlotOf<T> slot, const std::string& what);
    /// After a reply that cannot be read, a little later each time, until one can: that one is kept.
    template <class T>
    void AskAgainLater(SlotOf<T> slot, const std::string& url);
    void Arrived();
    void Build();
    std::shared_ptr<ContentDataBase> FindData(const std::type_info& type) const override;

    std::shared_ptr<Load> _load;
    /// A configuration whose last reply could not be read, until it is asked for again.
    struct Retry
    {
        Backoff Pauses{FIRST_RETRY_DELAY, LONGEST_RETRY_DELAY};
        RoutineHandle Pending;
    };
    std::map<std::string, Retry> _retries;
    std::vector<std::shared_ptr<ContentDataBase>> _data;
};

}
