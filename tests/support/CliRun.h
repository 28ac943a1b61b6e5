#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fluvix::test {

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ReadAll(const std::filesystem::path& Path);

// A test that runs fluvix-cli as a user does, in a folder of its own that
// it removes afterwards.
class CliRun : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // fluvix-cli with Args; standard output and error as they were written.
    RunResult Run(const std::vector<std::string>& Args) const;

    // A file of the test's folder with the given content; its path.
    std::string WriteProject(const std::string& Name, const std::string& Text) const;

    std::filesystem::path Dir;
};

} // namespace fluvix::test
