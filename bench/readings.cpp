/*
 * Reads the clocks and the memory in use, and carries readings between processes as lines of a
 * name and a number.
 */
#include "bench/readings.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace Moonpebble::Bench
{

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorTime()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes()
{
    double total = 0, resident = 0;
    // Both figures count pages: 25600 resident pages of 4096 bytes make 100 megabytes.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Three values use index 1 twice, four use 1 and 2. With none, `at` throws.
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

void Report(std::string_view name, double value)
{
    fmt::print("{} {}\n", name, value);
}

Readings ParseReports(const std::string& output)
{
    Readings readings;
    std::istringstream lines(output);
    std::string name;
    // Names must not contain spaces.
    for (double value = 0; lines >> name >> value;)
        readings[name].push_back(value);
    return readings;
}

}
