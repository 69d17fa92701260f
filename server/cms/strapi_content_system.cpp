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

/// What a load has of one configuration.
template <class T>
struct StrapiContentSystem::Slot
{
    std::string Url;
    std::optional<T> Record;
    std::optional<T> LastGood;
    bool IsAwaited = false;
};

/// One `Initialize`. A configuration that could be read by no means stays empty: then there is none of its record.
struct StrapiContentSystem::Load
{
    Callback<> Done;
    int Awaited = 0;
    Slot<std::vector<CollectionData>> Collections;
    Slot<std::vector<CollectionConfigData>> StickerBook;
    Slot<PopupsDataContainer> Popups;
    Slot<FTUEDataPage> Ftue;
};

void StrapiContentSystem::Initialize(const std::string&, Callback<> callback)
{
    _data.clear();
    // A load that is replaced hears no more of its downloads.
    _load = std::make_shared<Load>();
    _load->Done = std::move(callback);
    // Counted as one while they are asked for, so that none that is already there builds the records early.
    ++_load->Awaited;
    Obtain(StrapiConfigType::CollectionsConfig, &Load::Collections);
    Obtain(StrapiConfigType::StickerBookConfig, &Load::StickerBook);
    Obtain(StrapiConfigType::PopupsConfig, &Load::Popups);
    Obtain(StrapiConfigType::FTUEConfig, &Load::Ftue);
    // The downloads are fetched one after another, and one that hangs holds up those behind it.
    const auto impatient = [this, load = std::weak_ptr<Load>(_load)] {
        OnFailure(load, &Load::Collections, "did not come in time");
        OnFailure(load, &Load::StickerBook, "did not come in time");
        OnFailure(load, &Load::Popups, "did not come in time");
        OnFailure(load, &Load::Ftue, "did not come in time");
    };
    CallAfter(LAST_GOOD_COPY_PATIENCE, {this, impatient});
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
std::optional<T> StrapiContentSystem::ReadStored(const std::string& id)
{
    if (!Resources->HaveResource(id, ResourceType::Json))
        return std::nullopt;
    Result<T> read = Read<T>(id);
    if (!read)
        Log::Warning("The stored copy " + id + " cannot be read: " + read.Error());
    return read ? std::optional<T>(*std::move(read)) : std::nullopt;
}

template <class T>
void StrapiContentSystem::Obtain(StrapiConfigType type, SlotOf<T> slot)
{
    const std::string url = Configuration.GetLoadUrl(type);
    Slot<T>& entry = (*_load).*slot;
    entry.Url = url;
    std::optional<T> cached = ReadStored<T>(url);
    entry.LastGood = ReadStored<T>(KeptCopyOf(url));
    // A cache from before the last good copies were kept holds the good file alone, which a download may replace.
    if (cached && !entry.LastGood)
    {
        Resources->KeepJson(KeptCopyOf(url), Json::Write(*cached, Json::Mapping::Attributes));
        entry.LastGood = cached;
    }
    if (type != StrapiConfigType::PopupsConfig && cached)
        return void(entry.Record = std::move(cached));

    entry.IsAwaited = true;
    ++_load->Awaited;
    const std::weak_ptr<Load> load = _load;
    Resources->LoadJson(url, {this, [this, load, slot, url] { OnArrival(load, slot, url); }},
                        {this, [this, load, slot] { OnFailure(load, slot, "did not come"); }});
}

template <class T>
void StrapiContentSystem::OnArrival(const std::weak_ptr<Load>& load, SlotOf<T> slot, const std::string& url)
{
    Result<T> fresh = Read<T>(url);
    if (fresh)
    {
        _retries.erase(url);
        Resources->KeepJson(KeptCopyOf(url), Json::Write(*fresh, Json::Mapping::Attributes));
    }
    else
    {
        Log::Error("Cannot read the configuration " + NameOf(url) + " (" + url + "): " + fresh.Error());
        AskAgainLater(slot, url);
    }

    const std::shared_ptr<Load> waiting = load.lock();
    if (!waiting || waiting != _load || !std::exchange(((*waiting).*slot).IsAwaited, false))
        return;
    Slot<T>& entry = (*waiting).*slot;
    if (fresh)
        entry.Record = *std::move(fresh);
    else if ((entry.Record = entry.LastGood))
        Log::Warning("The last copy of " + NameOf(url) + " that could be read stands in for it");
    Arrived();
}

template <class T>
void StrapiContentSystem::OnFailure(const std::weak_ptr<Load>& load, SlotOf<T> slot, const std::string& what)
{
    const std::shared_ptr<Load> waiting = load.lock();
    if (!waiting || waiting != _load || !((*waiting).*slot).IsAwaited)
        return;
    Slot<T>& entry = (*waiting).*slot;
    const std::string& url = entry.Url;
    Log::Warning("The configuration " + NameOf(url) + " (" + url + ") " + what + ", and is still asked for");
    if (!entry.LastGood)
        return;
    Log::Warning("The last copy of " + NameOf(url) + " that could be read stands in for it");
    entry.IsAwaited = false;
    entry.Record = entry.LastGood;
    Arrived();
}

template <class T>
void StrapiContentSystem::AskAgainLater(SlotOf<T> slot, const std::string& url)
{
    Retry& retry = _retries[url];
    if (retry.Pending.IsRunning())
        return;
    // Whatever load waits now has had its answer, which the later reply does not change.
    const auto askAgain = [this, slot, url] {
        Resources->LoadJson(url, {this, [this, slot, url] { OnArrival(std::weak_ptr<Load>(), slot, url); }});
    };
    retry.Pending = CallAfter(retry.Pauses.Next(), {this, askAgain});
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
        std::move(load->Collections.Record).value_or(std::vector<CollectionData>()),
        std::move(load->StickerBook.Record).value_or(std::vector<CollectionConfigData>()))};
    if (load->Ftue.Record)
        _data.push_back(std::make_shared<FtueDataContainer>(*std::move(load->Ftue.Record)));
    if (load->Popups.Record)
        _data.push_back(std::make_shared<PopupsDataContainer>(*std::move(load->Popups.Record)));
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
