#include <gtest/gtest.h>

#include "engine/net/WebAddress.h"

using Engine::WebAddress;

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithAHostAreAllowed) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.torvane.larkspindle", true},
        {"http://127.0.0.1:8080/json/", true},
        {"HTTPS://Example.COM/path", true},
        {"https://[::1]:443/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(document.cookie)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.com/file", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=com.torvane.larkspindle", false},
        {"//example.com/no-scheme", false},
        {"example.com", false},
        {"/etc/passwd", false},
        {"https://", false},
        {"http:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nInjected: header", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebAddress::IsAllowed(c.address), c.allowed) << c.address;
    }
}

TEST(WebAddress, LoopbackMeansThisMachineByNameOrAddress) {
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8080/json/", true},
        {"http://127.12.0.9/", true},
        {"http://localhost:3000/config", true},
        {"https://[::1]:443/", true},
        {"https://ipapi.co/json/", false},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"file:///etc/hosts", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebAddress::IsLoopback(c.address), c.loopback) << c.address;
    }
}

TEST(WebAddress, LogFormKeepsNoCredentialsQueryOrFragment) {
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {
        {"https://ipapi.co/json/?key=secret", "https://ipapi.co/json/"},
        {"https://user:pass@example.com/config#part", "https://example.com/config"},
        {"http://example.com/a@b", "http://example.com/a@b"},
        {"https://token@example.com?q=1", "https://example.com"},
        {"http://127.0.0.1:8080/json/", "http://127.0.0.1:8080/json/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebAddress::ForLog(c.address), c.shown) << c.address;
    }
}
