/*
 * Makes a certificate authority and a server certificate signed by it, and stores them as PEM
 * files for the HTTPS listener. Certificates::In returns early when its three files exist.
 * Otherwise it generates two Identity pairs, has Issue fill and sign first the authority and then
 * the server, and hands the results to WritePem. A failed OpenSSL step ends in the exception that
 * Check throws.
 */
#include "standin/https/certificates.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "host/crypto/crypto.h"

namespace Moonpebble::StandIn
{
namespace
{

namespace fs = std::filesystem;

constexpr long DAY = 24 * 60 * 60;
constexpr int VALID_DAYS = 3650;
// A wildcard stands for one label: prod.cdn.localhost is covered, cdn.localhost is not. A new host
// suffix needs an entry here, and files made earlier do not gain it.
constexpr char SERVER_NAMES[] = "DNS:*.api.localhost,DNS:*.cdn.localhost,DNS:*.cms.localhost,DNS:*.services.localhost";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The certificates cannot be made");
}

struct Identity
{
    Owned<EVP_PKEY> Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Owned<X509> Certificate{X509_new(), X509_free};
};

void Issue(const Identity& subject, std::string_view name, const Identity& issuer,
           std::initializer_list<std::pair<int, const char*>> extensions)
{
    X509* certificate = subject.Certificate.get();
    // The chain stops at the first failure. The subject's name precedes the issuer's because the
    // authority issues itself, so both names are in one certificate.
    Check(certificate && subject.Key && X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                  ReadLittleEndian<std::uint64_t>(Crypto::RandomBytes(8), 0)) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * DAY) &&
          X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), NID_commonName, MBSTRING_UTF8,
                                     AsBytes(name).data(), static_cast<int>(name.size()), -1, 0) &&
          X509_set_issuer_name(certificate, X509_get_subject_name(issuer.Certificate.get())) &&
          X509_set_pubkey(certificate, subject.Key.get()));

    X509V3_CTX context{};
    // "hash" is computed from the subject's public key and "keyid" is taken from the issuer's key
    // identifier, so both must be set by now.
    X509V3_set_ctx(&context, issuer.Certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions)
    {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
        Check(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    // The signature covers all that was set above, so it comes last. X509_sign returns the
    // signature's size, or 0 on failure.
    Check(X509_sign(certificate, issuer.Key.get(), EVP_sha256()) > 0);
}

template <class Write>
void WritePem(const fs::path& file, Write write)
{
    const Owned<BIO> output(BIO_new_file(file.c_str(), "w"), BIO_free_all);
    Check(output != nullptr);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Output is buffered, so a full disk may show only in the flush.
    Check(write(output.get()) && BIO_flush(output.get()) > 0);
}

}

Certificates Certificates::In(const fs::path& folder)
{
    const Certificates files{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    // An incomplete set is replaced whole: without the authority's key, nothing new can be signed
    // to match a kept ca.pem.
    if (fs::exists(files.Authority) && fs::exists(files.Server) && fs::exists(files.ServerKey))
        return files;

    const Identity authority, server;
    Issue(authority, "Moonpebble stand-in authority", authority,
          {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
           {NID_key_usage, "critical,keyCertSign"},
           {NID_subject_key_identifier, "hash"}});
    Issue(server, "Moonpebble stand-in", authority,
          {{NID_subject_alt_name, SERVER_NAMES},
           {NID_ext_key_usage, "serverAuth"},
           {NID_authority_key_identifier, "keyid"}});

    fs::create_directories(folder);
    WritePem(files.ServerKey, [&](BIO* output) {
        return PEM_write_bio_PrivateKey(output, server.Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(files.Server, [&](BIO* output) { return PEM_write_bio_X509(output, server.Certificate.get()); });
    WritePem(files.Authority, [&](BIO* output) { return PEM_write_bio_X509(output, authority.Certificate.get()); });
    return files;
}

}
