#pragma once

#include "framework/resources/resource_system.h"
#include "framework/views/behaviour_base.h"
#include "server/cms/content_system.h"
#include "server/cms/strapi_configuration.h"

namespace Moonpebble::inline Backend
{

/// Builds the records from the content-management server's four configurations. The pop-up texts are fetched at every
/// start, the others only when they are not cached. It waits for them without a time-out. A download that cannot be
/// read is logged and its last good copy stands in; without one there is no pop-up or first-time-flow record, and the
/// sticker book goes without that list.
class StrapiContentSystem final : public BehaviourBase, public IContentSystem
{
public:
    Ref<IResourceSystem> Resources;
    GroupStrapiConfiguration Configuration;

    void Initialize(const std::string& contentUrlRoot, Callback<> callback) override;

private:
    struct Load;

    /// A stored text that is no `T`, or a `T` that lacks what its pop-ups or screens show, is a failure.
    template <class T>
    Result<T> Read(const std::string& id);
    template <class T>
    void Obtain(StrapiConfigType type, std::optional<T>& record);
    /// The download that has arrived, or else the last copy that could be read; none without either.
    template <class T>
    std::optional<T> Take(const std::string& url);
    void Arrived();
    void Build();
    std::shared_ptr<ContentDataBase> FindData(const std::type_info& type) const override;

    std::shared_ptr<Load> _load;
    std::vector<std::shared_ptr<ContentDataBase>> _data;
};

}
