/*
 * Collects log lines and escaped exceptions for as long as the object lives, by taking over the
 * log's sink. A mutex guards both lists, since lines may come from several threads. Exceptions not
 * taken by the end fail the test.
 */
#include "tests/support/log_capture.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include <gtest/gtest.h>

namespace Moonpebble
{

LogCapture::LogCapture()
    : _previous(Log::SetSink([this](Log::Level level, std::string_view text) {
          const std::scoped_lock lock(_mutex);
          _lines.push_back({level, std::string(text)});
          if (level == Log::Level::Exception)
              _exceptions.emplace_back(text);
      }))
{}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(_previous));
    for (const std::string& exception : _exceptions)
        ADD_FAILURE() << "An exception escaped: " << exception;

    // Exceptions reported just above count as failures too, so they also bring out the log.
    if (!testing::Test::HasFailure())
        return;
    constexpr std::size_t LINES_SHOWN = 60, LINE_LENGTH = 240;
    // The min keeps the unsigned subtraction from wrapping: 10 lines start at 0, 100 lines at 40.
    for (std::size_t i = _lines.size() - std::min(_lines.size(), LINES_SHOWN); i < _lines.size(); ++i)
        std::cerr << "log: " << _lines[i].Text.substr(0, LINE_LENGTH) << '\n';
}

std::vector<std::string> LogCapture::Lines() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines)
        texts.push_back(line.Text);
    return texts;
}

std::vector<std::string> LogCapture::Lines(Log::Level level) const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines)
        if (line.Level == level)
            texts.push_back(line.Text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const
{
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_lines, [&](const Line& line) { return line.Text.find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::TakeExceptions()
{
    const std::scoped_lock lock(_mutex);
    // Emptying the list keeps expected exceptions from failing the test in the destructor; their
    // text stays in _lines.
    return std::exchange(_exceptions, {});
}

}
