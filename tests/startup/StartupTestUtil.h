/*
 * Each test gets a directory named from the process id and the current test, emptied when made and
 * removed when the object goes, with helpers that write and read raw bytes inside it. The two
 * comparisons check session records one field at a time with EXPECT_EQ, so every differing field
 * is reported, not just the first.
 */
#pragma once
// Helpers shared by the start-up tests: a private temporary directory and
// a readable comparison of whole session records.

#include "SessionSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace startup_test {

namespace fs = std::filesystem;

// A directory of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        // Outside a running test this is null, and the name ends in "x" instead.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vrq_startup_") + std::to_string(::getpid()) + "_" +
                           (info ? std::string(info->test_suite_name()) + "_" + info->name() : "x");
        // Parameterized test names contain '/', which would otherwise split the name into nested
        // directories.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = fs::temp_directory_path() / name;
        // Clears what an earlier run with the same process id and test name may have left.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    // A copy would remove the same directory a second time when destroyed.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return path_; }
    std::string Str(const std::string& relative = {}) const
    {
        // With no argument this is the directory itself; Str("none.ini") gives "<dir>/none.ini".
        return relative.empty() ? path_.string() : (path_ / relative).string();
    }
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const fs::path file = path_ / relative;
        // Makes the intermediate directories, e.g. "xdg-home/Varnok" for
        // "xdg-home/Varnok/Orvex5.1.ini".
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is closed and the bytes are flushed before the path is
        // returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    fs::path path_;
};

inline std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void ExpectSameSettings(const SessionSettings& a, const SessionSettings& e)
{
    // `a` is the actual record and `e` the expected one.
    EXPECT_EQ(a.device.address, e.device.address);
    EXPECT_EQ(a.device.port, e.device.port);
    EXPECT_EQ(a.scope.contextEngineID, e.scope.contextEngineID);
    EXPECT_EQ(a.scope.contextName, e.scope.contextName);
    // The version is compared as an int so a mismatch prints as a number.
    EXPECT_EQ(int(a.security.version), int(e.security.version));
    EXPECT_EQ(a.security.readCommunity, e.security.readCommunity);
    EXPECT_EQ(a.security.writeCommunity, e.security.writeCommunity);
    EXPECT_EQ(a.security.securityModel, e.security.securityModel);
    EXPECT_EQ(a.security.securityLevel, e.security.securityLevel);
    EXPECT_EQ(a.security.securityName, e.security.securityName);
    EXPECT_EQ(a.security.authPassword, e.security.authPassword);
    EXPECT_EQ(a.security.privPassword, e.security.privPassword);
    EXPECT_EQ(a.security.authProtocol, e.security.authProtocol);
    EXPECT_EQ(a.security.privProtocol, e.security.privProtocol);
    EXPECT_EQ(a.timeout, e.timeout);
}

inline void ExpectSameTexts(const SessionTexts& a, const SessionTexts& e)
{
    EXPECT_EQ(a.address, e.address);
    EXPECT_EQ(a.readCommunity, e.readCommunity);
    EXPECT_EQ(a.writeCommunity, e.writeCommunity);
    EXPECT_EQ(a.port, e.port);
    EXPECT_EQ(a.version, e.version);
    EXPECT_EQ(a.securityName, e.securityName);
    EXPECT_EQ(a.authPassword, e.authPassword);
    EXPECT_EQ(a.privPassword, e.privPassword);
    EXPECT_EQ(a.authProtocol, e.authProtocol);
    EXPECT_EQ(a.privProtocol, e.privProtocol);
    EXPECT_EQ(a.contextEngineID, e.contextEngineID);
    EXPECT_EQ(a.securityLevel, e.securityLevel);
    EXPECT_EQ(a.contextName, e.contextName);
    EXPECT_EQ(a.securityModel, e.securityModel);
}

}  // namespace startup_test
