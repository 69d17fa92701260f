#pragma once

#include <deque>

#include "host/inject/container.h"

namespace Moonpebble::inline Pages
{

class IHomeCarrouselPosition
{
public:
    virtual ~IHomeCarrouselPosition() = default;
    /// Page ids, oldest first.
    virtual const std::deque<std::string>& FranchiseCollection() const = 0;
};

class IFranchiseOpened
{
public:
    virtual ~IFranchiseOpened() = default;
    virtual void Chosen(std::string targetPageId) = 0;
};

/// The franchise pages that the child chose last, kept from run to run.
class HomeCarrouselOrder : public Tracked,
                           public IInitializable,
                           public IDisposable,
                           public IHomeCarrouselPosition,
                           public IFranchiseOpened
{
public:
    void Initialize() override;
    void Dispose() override;
    const std::deque<std::string>& FranchiseCollection() const override { return homeFranchiseCollection; }
    void Chosen(std::string targetPageId) override;

private:
    std::deque<std::string> homeFranchiseCollection;
};

/// A strip button's place in that order.
class HomeFranchiseItem : public Component
{
public:
    std::string FranchisePageID;
    int LayoutPriority = 0;
};

void HomeCarrouselInstaller(Container& container);

}
