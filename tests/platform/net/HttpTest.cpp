#include "platform/net/Http.hpp"

#include "platform/MainQueue.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kBigBody = 4096;

// Drains the main queue until `done` holds. The deadline only guards against a hang.
template <class Done>
bool DrainUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        rt::MainQueue::Instance().Drain();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A handler that holds its reply until the test lets it go (or a long safety wait ends).
class Gate {
public:
    void Hold() {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, 20s, [this] { return open_; });
        finished_ = true;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool WaitEntered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 20s, [this] { return entered_; });
    }
    bool Finished() {
        std::lock_guard lock(mutex_);
        return finished_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
    bool finished_ = false;
};

void Serve(httplib::Server& server, Gate& gate) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi there", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [&gate](const httplib::Request&, httplib::Response& res) {
        gate.Hold();
        res.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kBigBody, 'x'), "text/plain");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= kBigBody) {
                sink.done();
                return true;
            }
            const std::string chunk(512, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Get("/echo-target", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.target, "text/plain");
    });
}

// A real server on loopback for the duration of one test.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        Serve(*server_, gate_);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LoopbackServer() {
        gate_.Open();
        while (!server_->is_running()) std::this_thread::sleep_for(1ms);
        server_->stop();
        thread_.join();
    }
    int Port() const { return port_; }
    Gate& SlowGate() { return gate_; }

private:
    std::unique_ptr<httplib::Server> server_;
    Gate gate_;
    int port_ = 0;
    std::thread thread_;
};

// A loopback port with a socket bound but not listening: connecting is refused at once.
class DeadPort {
public:
    DeadPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), length);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
    }
    ~DeadPort() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

struct Reply {
    std::optional<rt::HttpResult> result;
    std::thread::id thread;
};

std::shared_ptr<Reply> Start(const std::string& url, const rt::HttpOptions& options) {
    auto reply = std::make_shared<Reply>();
    rt::Http::Get(url, options, [reply](const rt::HttpResult& result) {
        reply->result = result;
        reply->thread = std::this_thread::get_id();
    });
    return reply;
}

rt::HttpResult Fetch(const std::string& url, const rt::HttpOptions& options = {}) {
    auto reply = Start(url, options);
    EXPECT_TRUE(DrainUntil([&] { return reply->result.has_value(); })) << url;
    EXPECT_EQ(reply->thread, std::this_thread::get_id()) << "callback must run on the draining thread";
    return reply->result.value_or(rt::HttpResult{});
}

class HttpTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Http::Shutdown(); }
    std::string UrlFor(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(server_.Port()) + target;
    }
    LoopbackServer server_{std::make_unique<httplib::Server>()};
};

struct Case {
    const char* name;
    const char* target;
    rt::HttpOptions options;
    int status;
    const char* body;
    const char* errorPart;  // empty when the reply must arrive whole
};

rt::HttpOptions Limited(std::size_t bytes) {
    rt::HttpOptions options;
    options.maxBodyBytes = bytes;
    return options;
}

rt::HttpOptions Impatient() {
    rt::HttpOptions options;
    options.readTimeout = 200ms;
    return options;
}

TEST_F(HttpTest, RepliesStatusesAndLimits) {
    const std::string big(kBigBody, 'x');
    const Case cases[] = {
        {"good reply", "/hello", {}, 200, "hi there", ""},
        {"not found keeps status and body", "/missing", {}, 404, "no such page", ""},
        {"target goes out as written", "/echo-target?a=1+2&b=%2C;c", {}, 200, "/echo-target?a=1+2&b=%2C;c", ""},
        {"slow reply hits the read timeout", "/slow", Impatient(), 0, "", "in time"},
        {"sized body over the limit", "/big", Limited(kBigBody - 1), 200, "", "longer than 4095 bytes"},
        {"chunked body over the limit", "/big-chunked", Limited(kBigBody - 1), 200, "", "longer than 4095 bytes"},
        {"body exactly at the limit", "/big", Limited(kBigBody), 200, big.c_str(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Fetch(UrlFor(c.target), c.options);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.body);
        if (*c.errorPart == '\0') {
            EXPECT_EQ(result.error, "");
            EXPECT_EQ(result.Ok(), c.status == 200);
        } else {
            EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
            EXPECT_FALSE(result.Ok());
        }
    }
}

TEST_F(HttpTest, RefusedConnectionAndRefusedAddressFailThroughTheCallback) {
    DeadPort dead;
    const auto refused = Fetch("http://127.0.0.1:" + std::to_string(dead.Port()) + "/hello");
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.error, "could not connect");

    const auto ftp = Fetch("ftp://127.0.0.1:" + std::to_string(server_.Port()) + "/hello");
    EXPECT_EQ(ftp.status, 0);
    EXPECT_NE(ftp.error.find("only http and https"), std::string::npos) << ftp.error;
}

TEST_F(HttpTest, CallbackWaitsForTheMainQueue) {
    auto reply = Start(UrlFor("/slow"), {});
    ASSERT_TRUE(server_.SlowGate().WaitEntered());
    server_.SlowGate().Open();
    // Give the worker ample time to finish and post; without a drain nothing may run.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(reply->result.has_value());
    ASSERT_TRUE(DrainUntil([&] { return reply->result.has_value(); }));
    EXPECT_EQ(reply->result->body, "late");
}

TEST_F(HttpTest, ShutdownAbortsRequestsInFlightAndDropsTheirCallbacks) {
    rt::HttpOptions patient;
    patient.readTimeout = 60s;
    auto inFlight = Start(UrlFor("/slow"), patient);
    ASSERT_TRUE(server_.SlowGate().WaitEntered());

    rt::Http::Shutdown();
    // Shutdown did not sit out the reply: the server is still holding it.
    EXPECT_FALSE(server_.SlowGate().Finished());
    rt::MainQueue::Instance().Drain();
    EXPECT_FALSE(inFlight->result.has_value());

    // The service starts afresh after a shutdown.
    EXPECT_EQ(Fetch(UrlFor("/hello")).body, "hi there");
}

// --- https -----------------------------------------------------------------------------------

// A self-signed certificate for 127.0.0.1, written as PEM so a client can trust it.
struct TestCertificate {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    std::filesystem::path pemFile;

    TestCertificate() {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        X509_sign(cert, key, EVP_sha256());

        pemFile = std::filesystem::temp_directory_path() /
                  ("kestrune-http-" + std::to_string(::getpid()) + "-ca.pem");
        FILE* out = std::fopen(pemFile.c_str(), "w");
        PEM_write_X509(out, cert);
        std::fclose(out);
    }
    ~TestCertificate() {
        std::filesystem::remove(pemFile);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    void AddExtension(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
};

TEST(Https, TrustsOnlyCertificatesItCanVerify) {
    TestCertificate certificate;
    LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key));
    const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/hello";

    rt::HttpOptions trusting;
    trusting.caCertFile = certificate.pemFile.string();
    const auto trusted = Fetch(url, trusting);
    EXPECT_EQ(trusted.error, "");
    EXPECT_EQ(trusted.body, "hi there");

    const auto untrusted = Fetch(url);
    EXPECT_EQ(untrusted.status, 0);
    EXPECT_EQ(untrusted.error, "the server's certificate was not accepted");
    rt::Http::Shutdown();
}

}  // namespace
