#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/files/files.h"
#include "standin/https/https_server.h"

using namespace Moonpebble;
using namespace Moonpebble::StandIn;

namespace
{

constexpr int PASSWORD_ITERATIONS = 600'000;

void Say(const std::string& text)
{
    fmt::print("{}\n", text);
    std::fflush(stdout);
}

void PrintMail(const Mail& mail)
{
    std::string text = fmt::format("\nMail to {}: {}\n{}\n", mail.To, mail.Subject, mail.Text);
    // What a user typed must not steer the terminal.
    std::erase_if(text, [](unsigned char c) { return c < ' ' && c != '\n'; });
    Say(text);
}

void Serve(Options options, const Files::Path& state)
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Certificates certificates = Certificates::In(state);
    options.Database = state / "accounts.sqlite";
    HttpsServer server(std::move(options), certificates);

    const Files::Path deployment = state / "deployment.json";
    if (const auto written = Files::WriteText(deployment, server.Handlers().Deployment(certificates.Authority));
        !written)
        throw std::runtime_error(written.Error());
    Say("The stand-in is serving; its deployment file is " + deployment.string());

    int received = 0;
    sigwait(&endings, &received);
}

}

int main(int argc, char** argv)
{
    Options options{.PasswordIterations = PASSWORD_ITERATIONS, .KeepsJournal = false, .OnMail = PrintMail};
    Files::Path state;

    CLI::App app("Every server that Moonpebble talks to, on this machine");
    app.add_option("--content", options.Content, "The content tree")->required()->check(CLI::ExistingDirectory);
    app.add_option("--state", state, "Where accounts, certificates and the deployment file are kept")->required();
    app.add_option("--port", options.Port, "0 takes any free port")->capture_default_str()->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    try
    {
        Serve(std::move(options), state);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
