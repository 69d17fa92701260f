#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "host/core/random.h"
#include "host/scene/builder.h"
#include "host/ui/text.h"

/// Small helpers for placements, sizes, lists, text and components.

namespace Moonpebble::inline ZorqLibrary::EnumExtensions
{

/// One coordinate of the world position.
void SetX(Placement& node, float x);
void SetY(Placement& node, float y);
void SetZ(Placement& node, float z);
/// One component of the local rotation, without normalising.
void SetRotationX(Placement& node, float x);
void SetRotationY(Placement& node, float y);

std::string ToLogString(Vec3 vector);
/// In the order x, z, y, which `ToVector3` reads back.
std::array<float, 3> ToFloats(Vec3 vector);
std::array<float, 4> ToFloats(Quaternion rotation);
/// Too few numbers give zero, or no rotation.
Vec3 ToVector3(std::span<const float> values);
Quaternion ToQuanternion(std::span<const float> values);
/// Degrees about x, y and z, applied in the order z, x, y.
Quaternion FromEulerToQuanternion(std::span<const float> degrees);
Vec3 Merge(Vec3 a, Vec3 b, Vec3 mask);

/// These keep the rectangle's proportions, and leave one without a size as it is.
void ChangeSize(Placement& target, float sizeCoeff);
void ChangeSizeToTargetWidth(Placement& target, float targetWidth);
void ChangeSizeToTargetHeight(Placement& target, float targetHeight);
void ChangeSizeToBorderLimit(Placement& target, const Placement& border);
void ChangeSizeToBorderLimit(Placement& target, float borderWidth, float borderHeight);

/// The label's object is active exactly when it has something to show.
void TryHideItemIfEmpty(const Ref<Text>& textLabel);
/// Turns every backslash followed by n into a line break.
std::string ProvideSplitsToStrings(std::string_view text);
bool IsValidEmail(std::string_view email);

template <class List>
void Swap(List& list, int i, int j)
{
    std::swap(list.at(i), list.at(j));
}

template <class List>
void RandomMix(List& list)
{
    const int count = static_cast<int>(list.size());
    for (int attempt = 0; attempt < 2 * count; ++attempt)
    {
        const int i = Random::Range(0, count);
        const int j = Random::Range(0, count);
        if (i != j)
            Swap(list, i, j);
    }
}

namespace Detail
{
void Reparent(SceneObject& object, const Ref<SceneObject>& parent, bool resetLocalData);
void ReportMissing(const std::type_info& component, const SceneObject& object);
Ref<SceneObject> Copy(const ObjectTemplate& build, const std::type_info& component, Vec2 position, Quaternion rotation);
}

/// Keeps the place on the screen, unless the local placement is to be reset.
template <class T>
Ref<T> AssignToParent(Ref<T> component, const Ref<SceneObject>& parent, bool resetLocalData)
{
    Detail::Reparent(*component->Object(), parent, resetLocalData);
    return component;
}

template <class T>
Ref<T> AssignTo(Ref<T> component, const Ref<Component>& parent, bool resetLocalData)
{
    return AssignToParent(component, parent->Object(), resetLocalData);
}

/// A missing component is reported and then added.
template <class T>
Ref<T> GetSafeComponent(const Ref<SceneObject>& object)
{
    if (const Ref<T> found = object->GetComponent<T>())
        return found;
    Detail::ReportMissing(typeid(T), *object);
    return object->AddComponent<T>();
}

template <class T>
Ref<T> GetSafeComponent(const Ref<Component>& component)
{
    return GetSafeComponent<T>(component->Object());
}

/// Empty, with a line in the developer log, when the template is missing or fails.
template <class T>
Ref<T> InstantiateAndGetSafeComponent(const ObjectTemplate& objectToInstantiate, Vec2 position = {},
                                      Quaternion rotation = NO_ROTATION)
{
    const Ref<SceneObject> copy = Detail::Copy(objectToInstantiate, typeid(T), position, rotation);
    return copy ? GetSafeComponent<T>(copy) : Ref<T>();
}

}
