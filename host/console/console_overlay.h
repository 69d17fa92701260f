#pragma once

#include <deque>

#include "host/ui/input_field.h"

namespace Moonpebble
{

/// The debug console on the screen: the console key opens and closes it, and it shows what the commands log.
class ConsoleOverlay : public Component
{
public:
    static Ref<ConsoleOverlay> Build(Builder root);

    void OnCreated() override;

private:
    void OnKey(const KeyInput& key);
    void Run(const std::string& line);
    void Print(std::string_view text);

    Ref<SceneObject> _sheet;
    Ref<Text> _output;
    Ref<InputField> _prompt;
    std::deque<std::string> _lines;
};

}
