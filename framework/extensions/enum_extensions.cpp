#include "framework/extensions/enum_extensions.h"

#include <fmt/format.h>

#include "framework/logging/dev_logger.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/pattern.h"
#include "host/text/strings.h"
#include "host/text/url.h"

namespace Moonpebble::inline ZorqLibrary::EnumExtensions
{

void SetX(Placement& node, float x)
{
    node.SetPosition({x, node.Position().y});
}

void SetY(Placement& node, float y)
{
    node.SetPosition({node.Position().x, y});
}

void SetZ(Placement& node, float z)
{
    node.SetDepth(z);
}

void SetRotationX(Placement& node, float x)
{
    const Quaternion q = node.Rotation();
    node.SetRotation({q.w, x, q.y, q.z});
}

void SetRotationY(Placement& node, float y)
{
    const Quaternion q = node.Rotation();
    node.SetRotation({q.w, q.x, y, q.z});
}

std::string ToLogString(Vec3 vector)
{
    const glm::ivec3 whole(vector);
    return fmt::format("[{0},{1},{2}]", whole.x, whole.y, whole.z);
}

std::array<float, 3> ToFloats(Vec3 vector)
{
    return {vector.x, vector.z, vector.y};
}

std::array<float, 4> ToFloats(Quaternion rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec3 ToVector3(std::span<const float> values)
{
    return values.size() < 3 ? Vec3(0) : Vec3(values[0], values[2], values[1]);
}

Quaternion ToQuanternion(std::span<const float> values)
{
    return values.size() < 4 ? NO_ROTATION : Quaternion(values[3], values[0], values[1], values[2]);
}

Quaternion FromEulerToQuanternion(std::span<const float> degrees)
{
    if (degrees.size() < 3)
        return NO_ROTATION;
    const auto about = [](Vec3 axis, float angle) { return glm::angleAxis(glm::radians(angle), axis); };
    return about({0, 1, 0}, degrees[1]) * about({1, 0, 0}, degrees[0]) * about({0, 0, 1}, degrees[2]);
}

Vec3 Merge(Vec3 a, Vec3 b, Vec3 mask)
{
    return a * (1.0f - mask) + b * mask;
}

void ChangeSize(Placement& target, float sizeCoeff)
{
    if (std::isfinite(sizeCoeff))
        target.SetSizeDelta(target.SizeDelta() * sizeCoeff);
}

void ChangeSizeToTargetWidth(Placement& target, float targetWidth)
{
    ChangeSize(target, targetWidth / target.Size().x);
}

void ChangeSizeToTargetHeight(Placement& target, float targetHeight)
{
    ChangeSize(target, targetHeight / target.Size().y);
}

void ChangeSizeToBorderLimit(Placement& target, const Placement& border)
{
    ChangeSizeToBorderLimit(target, border.Size().x, border.Size().y);
}

void ChangeSizeToBorderLimit(Placement& target, float borderWidth, float borderHeight)
{
    ChangeSize(target, std::min(borderWidth / target.Size().x, borderHeight / target.Size().y));
}

void TryHideItemIfEmpty(const Ref<Text>& textLabel)
{
    if (textLabel)
        textLabel->SetObjectActive(!textLabel->Value().empty());
    else
        Log::Warning("game object has null reference");
}

std::string ProvideSplitsToStrings(std::string_view text)
{
    return Strings::Replace(text, "\\n", "\n");
}

bool IsValidEmail(std::string_view email)
{
    static const Pattern address(
        R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
        R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re",
        Pattern::Case::Ignore);

    const std::size_t at = email.find('@');
    if (at == std::string_view::npos)
        return false;
    const auto domain = Url::DomainToAscii(email.substr(at + 1));
    return domain && address.IsMatch(fmt::format("{}@{}", email.substr(0, at), *domain));
}

void Detail::Reparent(SceneObject& object, const Ref<SceneObject>& parent, bool resetLocalData)
{
    object.SetParent(parent, Keep::WorldPlacement);
    if (!resetLocalData)
        return;
    object.Place().SetLocalPosition({});
    object.Place().SetScale(1);
    object.Place().SetRotation(NO_ROTATION);
}

void Detail::ReportMissing(const std::type_info& component, const SceneObject& object)
{
    Log::Error(fmt::format("Expected to find component of type {0} but not found", TypeName(component)) + " (" +
               object.Path() + ")");
}

Ref<SceneObject> Detail::Copy(const ObjectTemplate& build, const std::type_info& component, Vec2 position,
                              Quaternion rotation)
{
    auto& log = Service<DevLogger>();
    try
    {
        if (build)
            return Instantiate([&](Builder root) {
                build(root);
                root.Object()->Place().SetPosition(position);
                root.Object()->Place().SetRotation(rotation);
            });
        log.Error(fmt::format("Instantiated object with component {0} is null", TypeName(component)),
                  LogChannel::Common);
    }
    catch (const std::exception&)
    {
        log.Error(std::current_exception(), LogChannel::Common);
    }
    log.Error("Couldn't instantiate object", LogChannel::Common);
    return {};
}

}
