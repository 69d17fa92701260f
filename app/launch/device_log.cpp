/*
 * Writes device facts to the log for the launch: CheckDeviceInfo puts down the build and the
 * hardware each time it is called, one line for each fact, while CheckBattery is a routine that
 * goes on logging.
 */
#include "app/launch/device_log.h"

#include "app/log/qv_debug.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/text/enum_names.h"
#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

void CheckDeviceInfo()
{
    const ApplicationFacts& app = Service<Device>().Application();
    const DeviceFacts& device = Service<Device>().Facts();
    for (const std::string& fact :
         {fmt::format("buildGUID={0}", app.BuildGuid), fmt::format("installMode={0}", EnumName(app.InstallMode)),
          fmt::format("installerName={0}", app.InstallerName), fmt::format("processorType={0}", device.ProcessorType),
          fmt::format("processorCount={0}", device.ProcessorCount),
          fmt::format("processorFrequency={0}", device.ProcessorFrequencyMhz),
          fmt::format("systemMemorySize={0}", device.SystemMemoryMb),
          fmt::format("graphicsMemorySize={0}", device.GraphicsMemoryMb), fmt::format("buildTags={0}", app.BuildTags)})
        QvDebug::LogInit(fact, "AppManager.CheckDeviceInfo");
}

// The loop has no exit, so it runs until its routine is stopped. LaunchApplication keeps the
// handle and starts it only when there is none.
Routine CheckBattery()
{
    while (true)
    {
        const Battery battery = Service<Device>().ReadBattery();
        // The level is taken as a fraction: 0.25 is logged as 25.
        QvDebug::LogInit(fmt::format("batteryLevel={0}", battery.Level * 100), "AppManager.CheckBattery");
        QvDebug::LogInit(fmt::format("batteryStatus={0}", EnumName(battery.Status)), "AppManager.CheckBattery");
        AWAIT(Seconds(Model::CHECK_PHONE_STATUS_DELAY));
    }
}

}
