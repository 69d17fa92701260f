#pragma once

#include <span>

#include "app/pages/page.h"

namespace Moonpebble::inline AppLayer
{

struct SavedPage
{
    Ref<SceneObject> go;
    Ref<Page> pageComponent;
    /// The page id.
    std::string name;
    /// Navigations since the page was last needed.
    int stepsToReach = 0;
    /// It must not be shown again: nobody finds it, and nothing protects it.
    bool isRetired = false;
};

/// The pages that exist: those kept for reuse, and those waiting to be destroyed, oldest first.
class PageCache
{
public:
    static constexpr int MAX_STEPS = 2;

    static bool IsPageToSave(int templateID);

    void Add(SavedPage entry);
    /// A kept page before a waiting one.
    std::optional<SavedPage> Find(const std::string& name) const;
    /// The waiting pages, then the kept ones.
    std::vector<SavedPage> All() const;
    bool HasPagesToDestroy() const { return !_pagesToDestroyList.empty(); }

    void CountNavigation();
    /// Sets the page's distance, and takes it back among the kept ones if its kind is kept. True if it was taken back.
    bool Reach(const std::string& name, int stepsToReach);
    /// Gives up the kept pages that are far away and that the shown page does not lead to.
    void CheckPagesToSave(std::span<const std::string> nextPages);
    /// Takes back the waiting pages that the shown page leads to.
    void CheckPagesToDestroy(std::span<const std::string> nextPages);
    void GiveUpAll();
    void RetireIf(const std::function<bool(const SavedPage&)>& isUnfit);

    /// Destroys the oldest waiting page that may go; false when there is none.
    bool DestroyPage(const Ref<SceneObject>& shownPage, const std::string& loadingName);

private:
    std::vector<SavedPage> _pagesToSaveList;
    std::vector<SavedPage> _pagesToDestroyList;
};

}
