/*
 * Runs the command-line program through the shell for a test and collects its exit status and both
 * output streams. SetUp makes a directory named after the running test, Run and WriteProject work
 * inside it, and TearDown deletes it with everything in it.
 */
#include "support/CliRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace fluvix::test {
namespace {

// Single quotes keep the shell from expanding anything; an embedded quote closes, escapes and
// reopens the string, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& Arg) {
    std::string Q = "'";
    for (char C : Arg) {
        Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
    }
    return Q + "'";
}

} // namespace

std::string ReadAll(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

void CliRun::SetUp() {
    Dir = fs::temp_directory_path() /
          ("fluvix-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Dir);
}

void CliRun::TearDown() {
    fs::remove_all(Dir);
}

RunResult CliRun::Run(const std::vector<std::string>& Args) const {
    std::string Command = Quoted(FLUVIX_CLI);
    for (const auto& A : Args) {
        Command += " " + Quoted(A);
    }
    Command += " >" + Quoted((Dir / "out").string()) + " 2>" + Quoted((Dir / "err").string());
    RunResult R;
    const int Raw = std::system(Command.c_str());
    // -1 marks a run that did not exit normally, such as one ended by a signal.
    R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    R.Out = ReadAll(Dir / "out");
    R.Err = ReadAll(Dir / "err");
    return R;
}

std::string CliRun::WriteProject(const std::string& Name, const std::string& Text) const {
    const fs::path P = Dir / Name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(P, std::ios::binary) << Text;
    return P.string();
}

} // namespace fluvix::test
