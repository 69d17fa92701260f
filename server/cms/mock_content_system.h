#pragma once

#include <vector>

#include "framework/views/behaviour_base.h"
#include "server/cms/content_system.h"

namespace Moonpebble::inline Backend
{

/// Makes up a home page and a sticker book, for work on screens without a server.
class MockContentSystem final : public BehaviourBase, public IContentSystem
{
public:
    /// The sticker collections, as the content-management server would send them.
    std::string StickerBookJson = "[]";

    void Initialize(const std::string& contentUrlRoot, Callback<> callback) override;

private:
    std::shared_ptr<ContentDataBase> FindData(const std::type_info& type) const override;

    std::vector<std::shared_ptr<ContentDataBase>> _data;
};

}
