#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/files.h"
#include "standin/call.h"
#include "standin/servers.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble::StandIn
{

class StandInTest : public testing::Test
{
protected:
    static inline const std::string API = "https://prod.api.localhost:8443/";

    StandInTest() { Start(); }

    void Start(const Files::Path& database = {})
    {
        /* The servers read Now through the lambda, so assigning Now moves their clock without a
           restart. Calling Start again replaces the servers but keeps Folder's files. */
        Served.emplace(
            Options{.Content = Folder.Path(), .Database = database, .Now = [this] { return Now; }, .Seed = 1});
    }

    void Put(const std::string& path, std::string_view text)
    {
        ASSERT_TRUE(Files::WriteText(Folder.Path() / path, text));
    }

    Response Get(const std::string& url, HeaderList headers = {}) { return Served->Handle({"GET", url, headers}); }

    Response Post(const std::string& url, const std::string& json, HeaderList headers = {})
    {
        headers.emplace_back("Content-Type", "application/json");
        return Served->Handle({"POST", url, headers, json});
    }

    static Document Parsed(const Response& response)
    {
        /* A status other than 200 fails the test, yet parsing still goes ahead. */
        EXPECT_EQ(response.Status, 200) << response.Body;
        return Document::parse(response.Body);
    }

    TemporaryFolder Folder;
    TimePoint Now{std::chrono::sys_days{std::chrono::year{2026} / 3 / 5}};
    std::optional<Servers> Served;
};

}
