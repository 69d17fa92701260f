#include "server/user/product_id.h"

#include "host/core/services.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{

namespace
{

struct CurrentProduct
{
    std::string Id = ProductId::For(UserDataManager::Instance()->AppLanguage());
};

}

std::string ProductId::For(Model::Language language)
{
    return SHORT + ('-' + Strings::ToLower(EnumName(language)));
}

std::string ProductId::Full()
{
    return Service<CurrentProduct>().Id;
}

void ProductId::SetFull(std::string id)
{
    Service<CurrentProduct>() = Strings::Contains(id, SHORT) ? CurrentProduct{std::move(id)} : CurrentProduct{};
}

std::optional<std::string> ProductId::LanguagePart(std::string_view id)
{
    std::vector<std::string> parts = Strings::Split(id, '-');
    std::erase(parts, "");
    return parts.size() < 2 ? std::nullopt : std::optional(Strings::ToUpper(parts[1]));
}

bool ProductId::Adopt(const std::string& id)
{
    const auto language = EnumFromName<Model::Language>(LanguagePart(id).value_or(""));
    if (!language)
        return false;
    UserDataManager::Instance()->SetAppLanguage(*language);
    SetFull(id);
    return true;
}

}
