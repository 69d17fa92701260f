#pragma once

#include "framework/resources/resource_system.h"
#include "framework/views/behaviour_base.h"
#include "server/cms/content_system.h"
#include "server/cms/strapi_configuration.h"

namespace Moonpebble::inline Backend
{

/// Builds the records from the content-management server's four configurations. The pop-up texts are fetched at every
/// start, the others only when they are not cached. It waits for them without a time-out.
class StrapiContentSystem final : public BehaviourBase, public IContentSystem
{
public:
    Ref<IResourceSystem> Resources;
    GroupStrapiConfiguration Configuration;

    void Initialize(const std::string& contentUrlRoot, Callback<> callback) override;

private:
    struct Load;

    template <class T>
    bool Read(const std::string& url, T& record);
    template <class T>
    void Obtain(StrapiConfigType type, T& record);
    template <class T>
    void Fetch(const std::string& url, T& record);
    void Build();
    std::shared_ptr<ContentDataBase> FindData(const std::type_info& type) const override;

    std::shared_ptr<Load> _load;
    std::vector<std::shared_ptr<ContentDataBase>> _data;
};

}
