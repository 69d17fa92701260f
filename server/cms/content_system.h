#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "host/core/callback.h"
#include "server/cms/content_data_base.h"

namespace Moonpebble::inline Backend
{

class IContentSystem
{
public:
    virtual ~IContentSystem() = default;

    /// Calls back once, when every record is built.
    virtual void Initialize(const std::string& contentUrlRoot, Callback<> callback) = 0;

    /// The one record of exactly that type, which all callers share. Null, with a log line, until it is built.
    template <std::derived_from<ContentDataBase> T>
    std::shared_ptr<T> GetData() const
    {
        return std::static_pointer_cast<T>(FindData(typeid(T)));
    }

protected:
    virtual std::shared_ptr<ContentDataBase> FindData(const std::type_info& type) const = 0;
};

}
