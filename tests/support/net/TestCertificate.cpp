/*
 * Generates two P-256 key pairs and two certificates with OpenSSL and writes three PEM files for a
 * TLS server and its client. The constructor does all the work in order: folder, self-signed
 * authority, server certificate signed by the authority's key, then the files. The authority's
 * private key is not written, so nothing more can be signed with it once the constructor returns.
 * OpenSSL objects and files are held by unique_ptr, so a throw from Check releases them.
 */
#include "tests/support/net/TestCertificate.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace engine::testing {
namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what + " failed");
    }
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The value hash is computed from the subject's public key and keyid is taken from the
    // issuer's certificate, so MakeCertificate sets the key before it adds extensions.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signs `subjectKey` as `commonName` with `issuerKey`; an empty issuer makes it self-signed.
Certificate MakeCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                            long serial) {
    Certificate certificate(X509_new());
    Check(certificate != nullptr, "certificate allocation");
    X509* raw = certificate.get();
    // Version numbers count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(raw, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), serial);
    // Valid from an hour ago to a day ahead, so a small clock difference does not make it not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
    X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(raw, issuer ? X509_get_subject_name(issuer) : name);
    X509_set_pubkey(raw, subjectKey);
    X509* signer = issuer ? issuer : raw;
    AddExtension(raw, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(raw, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(raw, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(raw, signer, NID_ext_key_usage, "serverAuth");
        // An address is matched against an IP entry like this one, so a client that connects to
        // localhost by name is not covered.
        AddExtension(raw, signer, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(raw, signer, NID_authority_key_identifier, "keyid:always");
    } else {
        AddExtension(raw, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(raw, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers everything set above.
    Check(X509_sign(raw, issuerKey, EVP_sha256()) > 0, "signing");
    return certificate;
}

std::unique_ptr<std::FILE, FileCloser> OpenForWriting(const std::filesystem::path& path) {
    // unique_ptr skips the deleter for null, so a failed fopen reaches Check and not fclose.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    Check(file != nullptr, "opening a PEM file");
    return file;
}

}  // namespace

TestCertificate::TestCertificate() {
    std::random_device random;
    mFolder = std::filesystem::temp_directory_path() /
              ("test-certificate-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(mFolder);

    const Key caKey = MakeKey();
    const Certificate ca = MakeCertificate(caKey.get(), "Test Root", nullptr, caKey.get(), 1);
    const Key serverKey = MakeKey();
    const Certificate server = MakeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);

    // The temporary closes the file at the end of the full expression, so the data is flushed
    // before the next step.
    Check(PEM_write_X509(OpenForWriting(CaFile()).get(), ca.get()) == 1, "writing the authority");
    Check(PEM_write_X509(OpenForWriting(ServerCertificateFile()).get(), server.get()) == 1,
          "writing the certificate");
    Check(PEM_write_PrivateKey(OpenForWriting(ServerKeyFile()).get(), serverKey.get(), nullptr, nullptr, 0,
                               nullptr, nullptr) == 1,
          "writing the key");
}

TestCertificate::~TestCertificate() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

}  // namespace engine::testing
