#include "server/cms/strapi_content_system.h"

#include "host/core/log.h"
#include "host/core/type_name.h"
#include "server/cms/ftue_data.h"
#include "server/cms/popups_data.h"
#include "server/cms/sticker_book_data.h"

namespace Moonpebble::inline Backend
{
namespace
{

/// Seconds before a download that could not be read is tried again.
constexpr double RETRY_DELAY = 10;

}

/// One `Initialize`. It owns the callbacks of its downloads, so that a later one ends them.
struct StrapiContentSystem::Load : Tracked
{
    Callback<> Done;
    int Awaited = 0;
    std::vector<CollectionData> Collections;
    std::vector<CollectionConfigData> StickerBook;
    PopupsDataContainer Popups;
    FTUEDataPage Ftue;
};

void StrapiContentSystem::Initialize(const std::string&, Callback<> callback)
{
    _data.clear();
    _load = std::make_shared<Load>();
    _load->Done = std::move(callback);
    Obtain(StrapiConfigType::CollectionsConfig, _load->Collections);
    Obtain(StrapiConfigType::StickerBookConfig, _load->StickerBook);
    Obtain(StrapiConfigType::PopupsConfig, _load->Popups);
    Obtain(StrapiConfigType::FTUEConfig, _load->Ftue);
}

template <class T>
bool StrapiContentSystem::Read(const std::string& url, T& record)
{
    Result<T> read = Resources->GetJson<T>(url);
    if (!read)
    {
        Log::Error("Cannot read the configuration " + url + ": " + read.Error());
        return false;
    }
    record = *std::move(read);
    return true;
}

template <class T>
void StrapiContentSystem::Obtain(StrapiConfigType type, T& record)
{
    const std::string url = Configuration.GetLoadUrl(type);
    if (type != StrapiConfigType::PopupsConfig && Resources->HaveResource(url, ResourceType::Json) && Read(url, record))
        return;
    ++_load->Awaited;
    Fetch(url, record);
}

template <class T>
void StrapiContentSystem::Fetch(const std::string& url, T& record)
{
    const auto onStored = [this, url, &record] {
        if (!Read(url, record))
            CallAfter(RETRY_DELAY, {_load.get(), [this, url, &record] { Fetch(url, record); }});
        else if (--_load->Awaited == 0)
            Build();
    };
    Resources->LoadJson(url, {_load.get(), onStored});
}

void StrapiContentSystem::Build()
{
    const std::shared_ptr<Load> load = std::move(_load);
    _data = {std::make_shared<StickerBookDataContainer>(std::move(load->Collections), std::move(load->StickerBook)),
             std::make_shared<FtueDataContainer>(std::move(load->Ftue)),
             std::make_shared<PopupsDataContainer>(std::move(load->Popups))};
    SafeRaise(load->Done);
}

std::shared_ptr<ContentDataBase> StrapiContentSystem::FindData(const std::type_info& type) const
{
    for (const auto& record : _data)
        if (typeid(*record) == type)
            return record;
    Log::Info("Cannot find " + TypeName(type) + " on config");
    return nullptr;
}

}
