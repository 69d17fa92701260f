/*
 * Gives the tests a launched download manager on a fake network, with short calls to prepare
 * replies and files, ask for media and read back the result. Launch runs in the constructor and is
 * called again after RestartHost; it fills the settings and builds the environments before it
 * initialises the manager. Results gather in Got and requests in the network's list until a test
 * clears or drains them.
 */
#pragma once

#include "app/environments/multi_environments.h"
#include "host/core/background.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/graphics/image_codec.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/downloads/download_manager.h"
#include "server/user/product_id.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

/// What the download manager's tests share: one fixture, whatever file they are in.
namespace Moonpebble::DownloadsTesting
{

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The 7 is the content version set in Launch; the two must change together.
inline const std::string ROOT = "https://prod.cdn.test/7/";
inline const std::string MEDIA = ROOT + "tirvexmoonpebble-pt/";
// Three MP4 boxes with octal lengths of 8, 8 and 12, the last being 8 for its header and 4 for
// "1234". The s suffix keeps the zero bytes, where a plain C string would end.
inline const std::string VIDEO = "\0\0\0\10ftyp\0\0\0\10moov\0\0\0\14mdat1234"s;

/// The width tells one picture from another.
inline std::string Png(int width)
{
    // One row at 4 bytes a pixel: Png(2) encodes 8 bytes.
    return std::string(AsText(*EncodePng({width, 1}, Bytes(4 * width, 200))));
}

class Downloads : public HostTest
{
protected:
    Downloads() { Launch(); }

    void Launch()
    {
        Settings->ApiType = Settings->CdnType = EnvType::PROD;
        Settings->ContentVersionFromServer = "7";
        MultiEnvironments::Construct(Settings);
        Manager = DownloadManager::Instance();
        Manager->Init({});
    }

    void Serve(const std::string& name, const std::string& body, const std::string& eTag = "\"1\"")
    {
        HttpResponse response{.Status = 200, .Body = body};
        response.Headers.Set("ETag", eTag);
        Network.Handle(name, [response](const HttpRequest&) { return response; });
    }

    void Ask(const std::string& name, bool isPreload = false)
    {
        // The callbacks copy name, since they can run in a later frame.
        Manager->GetTexture(
            name,
            {this, [=, this](TexturePtr texture) { Got.push_back(fmt::format("{} {}", name, texture->Width())); }},
            {this, [=, this] { Got.push_back(name + " failed"); }}, isPreload);
    }

    std::string Outcome(const std::string& name)
    {
        Got.clear();
        Ask(name);
        RunFrames(30);
        return Strings::Join(Got, ", ");
    }

    std::string VideoPath(const std::string& name)
    {
        std::string path;
        Manager->GetVideo(name, {this, [&](const std::string& file) { path = file; }});
        RunFrames(30);
        return path;
    }

    /// "METHOD URL" of each request since the last call, without the media root.
    std::vector<std::string> Requests()
    {
        // Taking the lines empties the list, so a call whose result is ignored discards earlier
        // requests.
        std::vector<std::string> lines = Network.TakeLines();
        for (std::string& line : lines)
            line = Strings::Replace(line, MEDIA, "");
        return lines;
    }

    static Files::Path Data(const std::string& path) { return Service<Folders>().Data() / path; }
    static Files::Path Shipped(const std::string& path) { return Service<Folders>().Shipped() / "pt" / path; }
    static void Put(const Files::Path& file, const std::string& text) { ASSERT_TRUE(Files::WriteText(file, text)); }

    std::shared_ptr<AppSettingsData> Settings = std::make_shared<AppSettingsData>();
    Ref<DownloadManager> Manager;
    std::vector<std::string> Got;
};

}
