#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Moonpebble::Bench
{

/// Milliseconds on a clock that all processes share.
double Now();
/// Milliseconds of processor time that all threads of this process have used.
double ProcessorTime();
double ResidentMegabytes();

double Median(std::vector<double> values);

/// From a probe to the process that started it.
void Report(std::string_view name, double value);

/// What probes have reported, by name.
using Readings = std::map<std::string, std::vector<double>>;
Readings ParseReports(const std::string& output);

}
