#include <csignal>

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/files/files.h"
#include "host/text/strings.h"
#include "standin/call.h"
#include "standin/https/https_server.h"

using namespace Moonpebble;
using namespace Moonpebble::StandIn;

namespace
{

constexpr int PASSWORD_ITERATIONS = 600'000;

void Say(const std::string& text)
{
    fmt::print("{}\n", text);
    // Output to a pipe or file is otherwise held back in a buffer, and the server may run for
    // hours.
    std::fflush(stdout);
}

/// What a user typed must not steer the terminal.
std::string Printable(std::string text)
{
    // As a signed char, the bytes of "é" (0xC3 0xA9) would be negative and dropped as control
    // characters.
    std::erase_if(text, [](unsigned char c) { return c < ' ' && c != '\n'; });
    return text;
}

/// One line that stands out among the app's, with the code or password in it; a longer text follows it, indented.
void PrintMail(const Mail& mail)
{
    const bool terminal = isatty(STDOUT_FILENO);
    const bool oneLine = mail.Text.find('\n') == std::string::npos;
    // Printable cleans the parts and not the finished line, from which it would strip the escape
    // character of the highlighting too.
    std::string text = fmt::format("{}==> Mail to {}: {}{}", terminal ? "\x1b[1;7m" : "", Printable(mail.To),
                                   Printable(oneLine ? mail.Text : mail.Subject), terminal ? "\x1b[0m" : "");
    if (!oneLine)
        text += "\n    " + Strings::Replace(Printable(mail.Text), "\n", "\n    ");
    Say(text);
}

void Serve(Options options, const Files::Path& state)
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit this mask. A signal that comes during the setup stays pending until sigwait
    // takes it.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // This creates the state folder if need be, so it comes before the database and the deployment
    // file.
    const Certificates certificates = Certificates::In(state);
    options.Database = state / "accounts.sqlite";
    HttpsServer server(std::move(options), certificates);

    const Files::Path deployment = state / "deployment.json";
    // The URLs hold the port that was really bound, so the text can only be made once the server
    // is up, even for port 0.
    if (const auto written = Files::WriteText(deployment, server.Handlers().Deployment(certificates.Authority));
        !written)
        throw std::runtime_error(written.Error());
    const std::string domain = Document::parse(server.Handlers().Deployment())["apiDomain"];
    Say(fmt::format(
        "The stand-in serves https://prod.{}/ and its other servers on 127.0.0.1; its deployment file is {}", domain,
        deployment.string()));

    int received = 0;
    sigwait(&endings, &received);
}

}

int main(int argc, char** argv)
{
    // Nothing here calls TakeJournal, so a journal would grow for as long as the program runs.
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
