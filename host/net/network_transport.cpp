#include <array>
#include <list>
#include <set>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/x509_vfy.h>

#include "host/core/log.h"
#include "host/files/files.h"
#include "host/net/http_transport.h"
#include "host/text/strings.h"

namespace Moonpebble
{

namespace
{

constexpr long MAX_REDIRECTS = 10;
/// A cached page asks after each of its files at once. Waiting in line is quicker than a handshake for each.
constexpr long CONNECTIONS_PER_HOST = 12;
constexpr long CONNECTIONS_KEPT = 32;
constexpr int POLL_MILLISECONDS = 500;

template <auto RELEASE>
struct Releaser
{
    void operator()(auto* handle) const { RELEASE(handle); }
};

/// The system's authorities followed by ours, or nothing when the system's alone will do.
std::string TrustedCertificates(const std::filesystem::path& caFile)
{
    if (caFile.empty())
        return {};
    const auto extra = Files::ReadText(caFile);
    if (!extra)
    {
        Log::Error(extra.Error());
        return {};
    }
    // With a folder of authorities, which is searched on demand, the bundle need not be parsed for every connection.
    const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
    if (library->capath || !library->cainfo)
        return *extra;
    return Files::ReadText(library->cainfo).ValueOr("") + '\n' + *extra;
}

/// One transfer inside the multi handle. It must not move: curl holds its address.
class Exchange
{
public:
    Exchange(CURLM* multi, CURLSH* shared, const std::shared_ptr<HttpTransfer>& transfer, std::string& certificates)
        : _multi(multi), _transfer(transfer), _maxSize(transfer->Request().MaxReplySize),
          _mayRepeat(transfer->Request().Method == "GET" || transfer->Request().Method == "HEAD")
    {
        const HttpRequest& request = transfer->Request();
        const char* protocols = Url::Scheme(request.Url) == "http" ? "http,https" : "https";
        // Media names come with spaces in them.
        Set(CURLOPT_URL, Strings::Replace(request.Url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        // curl keeps "Authorization" from any host but the first.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_SHARE, shared);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_ERRORBUFFER, _errors.data());
        if (!certificates.empty())
        {
            curl_blob blob{certificates.data(), certificates.size(), CURL_BLOB_NOCOPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
        }
        if (request.Method == "HEAD")
        {
            Set(CURLOPT_NOBODY, 1L);
        }
        else if (request.Method == "POST")
        {
            const std::string& body = transfer->Body();
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.data());
        }
        AddHeader("Expect:");
        for (const auto& [name, value] : request.Headers.All())
            AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        curl_multi_add_handle(_multi, _easy.get());
    }

    Exchange(const Exchange&) = delete;
    ~Exchange() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool IsOver() const { return _transfer.expired(); }

    /// Tells of a secure connection that failed, once for each server and reason: every file of a page would say it
    /// again.
    void Finish(CURLcode outcome, std::set<std::string>& told)
    {
        if (HasFoundConnectionClosed(outcome))
            return SendAgain();
        const auto transfer = std::exchange(_transfer, {}).lock();
        if (!transfer)
            return;
        if (outcome == CURLE_OK)
            return transfer->Finish(TakeReply());
        const std::optional<std::string> insecure = DescribeInsecure(outcome);
        if (insecure && told.insert(*insecure).second)
            Log::Error(*insecure);
        HttpResponse failure = HttpResponse::NetworkError(outcome == CURLE_WRITE_ERROR ? "The reply is too large"
                                                          : insecure                   ? *insecure
                                                                                       : curl_easy_strerror(outcome));
        // A server that proves to be another, or a reply beyond its bound, stays so however often it is asked.
        failure.IsLasting = outcome == CURLE_WRITE_ERROR || outcome == CURLE_PEER_FAILED_VERIFICATION ||
                            outcome == CURLE_SSL_CERTPROBLEM;
        transfer->Finish(std::move(failure));
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    /// A server may close a kept connection just as it is taken again, and then no byte of the reply has come.
    bool HasFoundConnectionClosed(CURLcode outcome) const
    {
        if (!_mayRepeat || _isRepeated ||
            (outcome != CURLE_SEND_ERROR && outcome != CURLE_RECV_ERROR && outcome != CURLE_GOT_NOTHING))
            return false;
        long newConnections = 0, status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_NUM_CONNECTS, &newConnections);
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return newConnections == 0 && status == 0 && _body.empty();
    }

    /// Why a secure connection failed, and with whom; nothing for a failure of any other kind.
    std::optional<std::string> DescribeInsecure(CURLcode outcome) const
    {
        if (outcome != CURLE_PEER_FAILED_VERIFICATION && outcome != CURLE_SSL_CONNECT_ERROR &&
            outcome != CURLE_SSL_CERTPROBLEM)
            return std::nullopt;
        const char* url = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_EFFECTIVE_URL, &url);
        std::string server = Url::Origin(url ? url : "");
        if (const std::size_t start = server.find("://"); start != std::string::npos)
            server.erase(0, start + 3);
        std::string detail = _errors.data();
        if (detail.empty())
            detail = curl_easy_strerror(outcome);
        if (outcome != CURLE_PEER_FAILED_VERIFICATION)
            return fmt::format("The secure connection to {} failed: {}", server, detail);

        // curl checks the name itself once the chain of authorities has passed, and gives a mismatch no verdict of
        // its own.
        long verdict = X509_V_OK;
        curl_easy_getinfo(_easy.get(), CURLINFO_SSL_VERIFYRESULT, &verdict);
        if (verdict == X509_V_OK || verdict == X509_V_ERR_UNSPECIFIED || verdict == X509_V_ERR_HOSTNAME_MISMATCH)
            return fmt::format("The certificate of {} is for another name: {}", server, detail);
        return fmt::format("The certificate of {} is not trusted: {}", server, X509_verify_cert_error_string(verdict));
    }

    void SendAgain()
    {
        _isRepeated = true;
        curl_multi_remove_handle(_multi, _easy.get());
        Set(CURLOPT_FRESH_CONNECT, 1L);
        curl_multi_add_handle(_multi, _easy.get());
    }
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    HttpResponse TakeReply()
    {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse reply{.Status = static_cast<int>(status), .Body = std::move(_body)};
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
            reply.Headers.Set(header->name, header->value);
        return reply;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* exchange)
    {
        Exchange& self = *static_cast<Exchange*>(exchange);
        if (self._body.size() + size > self._maxSize)
            return 0;
        self._body.append(data, size);
        return size;
    }

    static int OnProgress(void* exchange, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
    {
        if (const auto transfer = static_cast<Exchange*>(exchange)->_transfer.lock())
            transfer->SetBytes(static_cast<std::size_t>(received + sent));
        return 0;
    }

    CURLM* _multi;
    std::weak_ptr<HttpTransfer> _transfer;
    std::size_t _maxSize;
    /// Only a request that changes nothing is sent a second time.
    bool _mayRepeat;
    bool _isRepeated = false;
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _errors{};
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> _headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _easy{curl_easy_init()};
};

struct Library
{
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
};

class NetworkTransport final : public HttpTransport
{
public:
    explicit NetworkTransport(const std::filesystem::path& caFile) : _certificates(TrustedCertificates(caFile)) {}

    void Start(std::weak_ptr<HttpTransfer> transfer) override
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(transfer));
        // A page asks for many files in one frame: one wake-up takes them all.
        if (_waiting.size() == 1)
            curl_multi_wakeup(_multi.get());
    }

private:
    std::vector<std::weak_ptr<HttpTransfer>> TakeWaiting()
    {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_waiting, {});
    }

    void Run(const std::stop_token& stop)
    {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, CONNECTIONS_KEPT);
        std::list<Exchange> exchanges;
        while (!stop.stop_requested())
        {
            for (const auto& waiting : TakeWaiting())
                if (const auto transfer = waiting.lock())
                    exchanges.emplace_back(_multi.get(), _shared.get(), transfer, _certificates);

            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count))
            {
                void* exchange = nullptr;
                curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &exchange);
                static_cast<Exchange*>(exchange)->Finish(done->data.result, _toldInsecure);
            }
            exchanges.remove_if(std::mem_fn(&Exchange::IsOver));
            curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
    }

    /// A new connection to a server seen before resumes its session, which spares the key exchange.
    static CURLSH* SharedSessions()
    {
        CURLSH* shared = curl_share_init();
        curl_share_setopt(shared, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(shared, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        return shared;
    }

    Library _library;
    std::string _certificates;
    // Only the network thread uses these, so they need no lock.
    std::unique_ptr<CURLSH, Releaser<curl_share_cleanup>> _shared{SharedSessions()};
    std::set<std::string> _toldInsecure;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::mutex _mutex;
    std::vector<std::weak_ptr<HttpTransfer>> _waiting;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}

std::unique_ptr<HttpTransport> MakeNetworkTransport(const std::filesystem::path& caFile)
{
    return std::make_unique<NetworkTransport>(caFile);
}

}
