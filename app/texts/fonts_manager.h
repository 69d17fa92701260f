#pragma once

#include "host/ui/text.h"
#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

/// Gives the labels of the content-managed pages their font and size.
namespace FontsManager
{

/// Follows setting the label's text, which decides on rich text.
void SetStyle(Model::TextLabelsIDs textLabelId, const Ref<Text>& label);
bool hasRichTextParts(std::string_view text);

}

/// What every page does with a text of its record: `LanguageManager::GetText`, then `FontsManager::SetStyle`.
void SetStyledText(const Ref<Text>& label, std::string_view text, Model::TextLabelsIDs textLabelId);

}
