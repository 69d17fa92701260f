/*
 * Keeps saved pages in two lists, one of pages kept for reuse and one of pages waiting to be
 * destroyed, and moves entries between them as the child navigates. Add picks the list;
 * CountNavigation ages the kept entries, Reach resets an age and can bring a waiting page back,
 * and CheckPagesToSave gives up those that grew too old. Entries leave the waiting list through
 * DestroyPage, one per call, or are dropped once their object is gone. New arrivals go to the
 * back, so the front is the oldest.
 */
#include "app/pages/page_cache.h"

#include "host/core/log.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

using List = std::vector<SavedPage>;

// Skips retired entries and those whose object is gone, so a name can be in the list and still not
// be found.
auto FindIn(auto& list, const std::string& name)
{
    return std::ranges::find_if(
        list, [&](const SavedPage& entry) { return entry.name == name && !entry.isRetired && entry.go; });
}

/// A game may destroy itself when the child leaves it.
void ForgetDestroyed(List& list)
{
    std::erase_if(list, [](const SavedPage& entry) { return !entry.go; });
}

void Move(List& from, List::iterator entry, List& to)
{
    // The two lists must be different ones: growing the list that is read from would invalidate
    // `entry` before the erase.
    to.push_back(std::move(*entry));
    from.erase(entry);
}

bool Lists(std::span<const std::string> names, const SavedPage& entry)
{
    return std::ranges::find(names, entry.name) != names.end();
}

}

bool PageCache::IsPageToSave(int templateID)
{
    using enum Model::TemplateType;
    // The range test below relies on the order of the enumerators: a type inserted between its two
    // ends is kept as well.
    const auto type = static_cast<Model::TemplateType>(templateID);
    return type == HOME_PAGE || type == HOME_PAGE_SINGLE || Model::IsFranchisePage(type) ||
           (type >= PARENT_ZONE_MENU_PAGE && type <= FORGOT_PASSWORD_PAGE) || type == SETTINGS_PAGE;
}

void PageCache::Add(SavedPage entry)
{
    // Worked out before the entry is moved from; `pageComponent` must not be null unless the entry
    // is retired.
    const bool isKept = !entry.isRetired && IsPageToSave(entry.pageComponent->TemplateID());
    (isKept ? _pagesToSaveList : _pagesToDestroyList).push_back(std::move(entry));
}

std::optional<SavedPage> PageCache::Find(const std::string& name) const
{
    for (const List* list : {&_pagesToSaveList, &_pagesToDestroyList})
        if (const auto found = FindIn(*list, name); found != list->end())
            return *found;
    return std::nullopt;
}

std::vector<SavedPage> PageCache::All() const
{
    List all = _pagesToDestroyList;
    all.insert(all.end(), _pagesToSaveList.begin(), _pagesToSaveList.end());
    return all;
}

void PageCache::CountNavigation()
{
    for (SavedPage& entry : _pagesToSaveList)
        ++entry.stepsToReach;
}

bool PageCache::Reach(const std::string& name, int stepsToReach)
{
    if (const auto kept = FindIn(_pagesToSaveList, name); kept != _pagesToSaveList.end())
    {
        kept->stepsToReach = stepsToReach;
        return false;
    }
    const auto waiting = FindIn(_pagesToDestroyList, name);
    if (waiting == _pagesToDestroyList.end() || !IsPageToSave(waiting->pageComponent->TemplateID()))
        return false;
    waiting->stepsToReach = stepsToReach;
    Move(_pagesToDestroyList, waiting, _pagesToSaveList);
    return true;
}

void PageCache::CheckPagesToSave(std::span<const std::string> nextPages)
{
    // Runs backwards because Move erases the current entry and shifts only the later ones, which
    // are done. A page shown at 0 and not needed for three navigations stands at 3, above
    // MAX_STEPS, and goes.
    for (auto index = std::ssize(_pagesToSaveList); index-- > 0;)
    {
        const auto entry = _pagesToSaveList.begin() + index;
        if (Lists(nextPages, *entry))
            entry->stepsToReach = 1;
        else if (entry->stepsToReach > MAX_STEPS)
            Move(_pagesToSaveList, entry, _pagesToDestroyList);
    }
}

void PageCache::CheckPagesToDestroy(std::span<const std::string> nextPages)
{
    // Iterates over a copy, since Reach erases from the waiting list.
    for (const List snapshot = _pagesToDestroyList; const SavedPage& entry : snapshot | std::views::reverse)
        if (Lists(nextPages, entry) && Reach(entry.name, 1))
            Log::Error("MOVED FROM TO BE DESTROYED (POSSIBLE OLD MEMORY LEAK) : " + entry.name);
}

void PageCache::GiveUpAll()
{
    _pagesToDestroyList = All();
    _pagesToSaveList.clear();
}

void PageCache::RetireIf(const std::function<bool(const SavedPage&)>& isUnfit)
{
    ForgetDestroyed(_pagesToDestroyList);
    for (SavedPage& entry : _pagesToDestroyList)
        entry.isRetired |= isUnfit(entry);
    // The kept list is emptied first, because Add may push entries straight back into it.
    for (SavedPage& entry : std::exchange(_pagesToSaveList, {}))
    {
        entry.isRetired = isUnfit(entry);
        Add(std::move(entry));
    }
}

bool PageCache::DestroyPage(const Ref<SceneObject>& shownPage, const std::string& loadingName)
{
    ForgetDestroyed(_pagesToDestroyList);
    // A retired entry loses every protection but one: the shown page stays. On an empty list the
    // test does not run, so `back()` is not called.
    const auto found = std::ranges::find_if(_pagesToDestroyList, [&](const SavedPage& entry) {
        // The newest may be a page that is still on its way to the screen.
        const bool isSpared = &entry == &_pagesToDestroyList.back() || entry.name == loadingName ||
                              entry.pageComponent->IsProtectDestroy || entry.pageComponent->ToBeShownOnLoaded;
        return entry.go != shownPage && (entry.isRetired || !isSpared);
    });
    if (found == _pagesToDestroyList.end())
        return false;
    found->go->Destroy();
    _pagesToDestroyList.erase(found);
    return true;
}

}
