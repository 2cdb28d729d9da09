#include "platform/net/Url.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Accepted {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
};

TEST(Url, SplitsAcceptedAddresses) {
    const Accepted cases[] = {
        {"http://config.example.com/capi/config?gameid=7&type=a", "http", "config.example.com", 80,
         "/capi/config?gameid=7&type=a"},
        {"https://example.com", "https", "example.com", 443, "/"},
        {"HTTPS://Example.com:8443/a/b", "https", "Example.com", 8443, "/a/b"},
        {"http://127.0.0.1:65535?x=1", "http", "127.0.0.1", 65535, "/?x=1"},
        {"http://host:/p#frag", "http", "host", 80, "/p"},
        {"http://my_host.local/a%20b?q=%2F", "http", "my_host.local", 80, "/a%20b?q=%2F"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto url = rt::Url::Parse(c.text, error);
        ASSERT_TRUE(url) << c.text << ": " << error;
        EXPECT_EQ(url->Scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->Host(), c.host) << c.text;
        EXPECT_EQ(url->Port(), c.port) << c.text;
        EXPECT_EQ(url->Target(), c.target) << c.text;
        EXPECT_EQ(url->IsSecure(), std::string(c.scheme) == "https") << c.text;
    }
}

TEST(Url, RefusesUnsafeOrMalformedAddresses) {
    const char* cases[] = {
        "",
        "ftp://example.com/",
        "file:///etc/passwd",
        "example.com/path",
        "http:/example.com",
        "http://",
        "http:///path",
        "http://user:secret@example.com/",
        "http://[::1]:8080/",
        "http://example.com:0/",
        "http://example.com:65536/",
        "http://example.com:80x/",
        "http://example.com:-1/",
        "http://exa mple.com/",
        "http://example.com/a b",
        "http://example.com/a\r\nHost: evil",
        "http://example.com/\x7f",
        "http://ex%41mple.com/",
        "http://example.com/caf\xc3\xa9",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(rt::Url::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
