#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

// A throw-away certificate authority and a server certificate it signed for the IP address 127.0.0.1 only,
// written as PEM files into a fresh temporary folder that goes away with the object. Made at run time so
// that no key sits in the tree.
class TestCertificate {
public:
    TestCertificate();  // throws std::runtime_error when OpenSSL fails
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string CaFile() const { return (mFolder / "ca.pem").string(); }
    std::string ServerCertificateFile() const { return (mFolder / "server-cert.pem").string(); }
    std::string ServerKeyFile() const { return (mFolder / "server-key.pem").string(); }

private:
    std::filesystem::path mFolder;
};

}  // namespace engine::testing
