/*
 * Sorts page templates into families by looking for a fixed piece of text in the enum value's
 * name, and builds the app's version string. The names decide, so renaming a template can move it
 * to another family.
 */
#include "server/model.h"

#include <fmt/format.h>

#include "host/core/services.h"
#include "host/device/device.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"

namespace Moonpebble::inline Backend
{

bool Model::IsFranchisePage(TemplateType type)
{
    return Strings::Contains(EnumName(type), "FRANCHISE_PAGE_");
}

bool Model::IsMemoryGamePage(TemplateType type)
{
    return Strings::Contains(EnumName(type), "MEMORY_GAME_PAGE_");
}

// Unlike its siblings, this one does not ask for PAGE_ in the name.
bool Model::IsWheelGamePage(TemplateType type)
{
    return Strings::Contains(EnumName(type), "WHEEL_GAME_");
}

bool Model::IsPracticeGamePage(TemplateType type)
{
    return Strings::Contains(EnumName(type), "PRACTICE_PAGE_");
}

std::string Model::CURRENT_APPLICATION_VERSION()
{
    return fmt::format("{0}.{1}", Service<Device>().Application().Version, CURRENT_BUILD_ID);
}

}
