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

/// Where the last configuration that could be read is kept, beside the one downloaded last.
std::string KeptCopyOf(const std::string& url)
{
    return url + "#kept";
}

/// The name by which the log tells a configuration.
std::string NameOf(const std::string& url)
{
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.find_last_of('/') + 1);
}

/// What makes a record that could be read unfit all the same.
template <class T>
std::optional<std::string> Lacks(const T& record)
{
    if (auto missing = FirstMissingText(record))
        return *missing + " is empty";
    return std::nullopt;
}

template <class T>
std::optional<std::string> Lacks(const std::vector<T>& records)
{
    return records.empty() ? std::optional<std::string>("the list is empty") : std::nullopt;
}

}

/// One `Initialize`. It owns the callbacks of its downloads, so that a later one ends them. A configuration that
/// could be read by no means stays empty: then there is none of its record.
struct StrapiContentSystem::Load : Tracked
{
    Callback<> Done;
    int Awaited = 0;
    std::optional<std::vector<CollectionData>> Collections;
    std::optional<std::vector<CollectionConfigData>> StickerBook;
    std::optional<PopupsDataContainer> Popups;
    std::optional<FTUEDataPage> Ftue;
};

void StrapiContentSystem::Initialize(const std::string&, Callback<> callback)
{
    _data.clear();
    _load = std::make_shared<Load>();
    _load->Done = std::move(callback);
    // Counted as one while they are asked for, so that none that is already there builds the records early.
    ++_load->Awaited;
    Obtain(StrapiConfigType::CollectionsConfig, _load->Collections);
    Obtain(StrapiConfigType::StickerBookConfig, _load->StickerBook);
    Obtain(StrapiConfigType::PopupsConfig, _load->Popups);
    Obtain(StrapiConfigType::FTUEConfig, _load->Ftue);
    Arrived();
}

template <class T>
Result<T> StrapiContentSystem::Read(const std::string& id)
{
    Result<T> read = Resources->GetJson<T>(id);
    if (!read)
        return read;
    if (const auto lack = Lacks(*read))
        return Failure{*lack};
    return read;
}

template <class T>
void StrapiContentSystem::Obtain(StrapiConfigType type, std::optional<T>& record)
{
    const std::string url = Configuration.GetLoadUrl(type);
    if (type != StrapiConfigType::PopupsConfig && Resources->HaveResource(url, ResourceType::Json))
        if (Result<T> cached = Read<T>(url))
            return void(record = *std::move(cached));
    ++_load->Awaited;
    Resources->LoadJson(url, {_load.get(), [this, url, &record] {
                                  record = Take<T>(url);
                                  Arrived();
                              }});
}

template <class T>
std::optional<T> StrapiContentSystem::Take(const std::string& url)
{
    Result<T> fresh = Read<T>(url);
    if (fresh)
    {
        Resources->KeepJson(KeptCopyOf(url), Json::Write(*fresh, Json::Mapping::Attributes));
        return *std::move(fresh);
    }
    Log::Error("Cannot read the configuration " + NameOf(url) + " (" + url + "): " + fresh.Error());
    if (!Resources->HaveResource(KeptCopyOf(url), ResourceType::Json))
        return std::nullopt;
    Result<T> kept = Read<T>(KeptCopyOf(url));
    if (!kept)
        return std::nullopt;
    Log::Warning("The last copy of " + NameOf(url) + " that could be read stands in for it");
    return *std::move(kept);
}

void StrapiContentSystem::Arrived()
{
    if (--_load->Awaited == 0)
        Build();
}

void StrapiContentSystem::Build()
{
    const std::shared_ptr<Load> load = std::move(_load);
    // The sticker book can do without either of its lists.
    _data = {std::make_shared<StickerBookDataContainer>(
        std::move(load->Collections).value_or(std::vector<CollectionData>()),
        std::move(load->StickerBook).value_or(std::vector<CollectionConfigData>()))};
    if (load->Ftue)
        _data.push_back(std::make_shared<FtueDataContainer>(*std::move(load->Ftue)));
    if (load->Popups)
        _data.push_back(std::make_shared<PopupsDataContainer>(*std::move(load->Popups)));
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
