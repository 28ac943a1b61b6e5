// The safe writer against what a path may end in: devices, FIFOs and
// sockets behind links, loops of links, folders, and a signal that ends the
// program half way through a write.
#include "projectfile/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives every test a fresh folder of its own, so that links, devices and sockets made by one test
// can't meet those of another and a full listing can be compared by name.
class SafeFileWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the string must be writable; after the call
        // it holds the real folder name.
        std::string Template = (fs::temp_directory_path() / "fluvix-safe-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    // remove_all deletes a link itself and not what it points to, so looped links and links to
    // folders go cleanly.
    void TearDown() override { fs::remove_all(Folder); }

    std::string At(const char* Name) const { return (Folder / Name).string(); }

    // The folder's names, so a temporary file left behind shows.
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const auto& E : fs::directory_iterator(Folder)) {
            Names.push_back(E.path().filename().string());
        }
        // directory_iterator gives no fixed order, and the tests compare whole lists, so expected
        // names must be written in sorted order.
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    fs::path Folder;
};

// A device node as /dev has it; false where this process may not make one.
bool MakeDevice(const std::string& Path, unsigned Major, unsigned Minor) {
    return mknod(Path.c_str(), S_IFCHR | 0666, makedev(Major, Minor)) == 0;
}

TEST_F(SafeFileWrite, DevicesBehindLinksAreWrittenIntoNotReplaced) {
    // On Linux, character devices 1,3 and 1,7 are the null and full devices. The nodes are made in
    // the test folder, so a writer that replaced one would harm just this copy.
    if (!MakeDevice(At("null"), 1, 3) || !MakeDevice(At("full"), 1, 7)) {
        GTEST_SKIP() << "making device nodes needs root: " << std::strerror(errno);
    }
    fs::create_symlink("null", At("out.png"));
    fs::create_symlink("full", At("full-link"));
    // Two hops, out.fvx to full-link to full, so following a single link would not reach the
    // device.
    fs::create_symlink("full-link", At("out.fvx"));
    std::string Error;
    EXPECT_TRUE(fluvix::WriteFileSafely(At("out.png"), "picture", Error)) << Error;
    EXPECT_TRUE(fluvix::WriteFileSafely(At("null"), "picture", Error)) << Error;
    EXPECT_FALSE(fluvix::WriteFileSafely(At("out.fvx"), "project", Error));
    // Every write to the full device fails with ENOSPC, and this is the system's text for it.
    EXPECT_EQ(Error, "No space left on device");
    for (const char* Device : {"null", "full"}) {
        // lstat does not follow links, so an ordinary file or a link put in the device's place
        // fails the check below.
        struct stat Status {};
        ASSERT_EQ(lstat(At(Device).c_str(), &Status), 0);
        EXPECT_TRUE(S_ISCHR(Status.st_mode)) << Device;
    }
    EXPECT_TRUE(fs::is_symlink(At("out.png")));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"full", "full-link", "null", "out.fvx", "out.png"}));
}

TEST_F(SafeFileWrite, AFifoBehindALinkGetsTheBytes) {
    ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", At("out.svg"));
    // A reader already there, so the writer's open does not wait for one.
    const int Reader = open(At("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(Reader, 0);
    std::string Error;
    EXPECT_TRUE(fluvix::WriteFileSafely(At("out.svg"), "<svg/>", Error)) << Error;
    std::array<char, 64> Read{};
    const ssize_t Count = read(Reader, Read.data(), Read.size());
    close(Reader);
    // The bytes wait in the pipe after the writer closes it, because the reader is still open. A
    // failed read returns -1, which is clamped to 0 so that it compares as an empty string and not
    // as a huge length.
    EXPECT_EQ(std::string(Read.data(), static_cast<std::size_t>(std::max<ssize_t>(Count, 0))),
              "<svg/>");
    EXPECT_TRUE(fs::is_fifo(At("pipe")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"out.svg", "pipe"}));
}

TEST_F(SafeFileWrite, ASocketIsKeptAndItsErrorSaid) {
    const int Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(Socket, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    const std::string Path = At("socket");
    // Strictly less, because strcpy also writes the closing null.
    ASSERT_LT(Path.size(), sizeof Address.sun_path);
    std::strcpy(Address.sun_path, Path.c_str());
    ASSERT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    std::string Error;
    EXPECT_FALSE(fluvix::WriteFileSafely(Path, "bytes", Error));
    // Opening a socket's path as a file fails with ENXIO on Linux.
    EXPECT_EQ(Error, std::strerror(ENXIO));
    // Closing the descriptor leaves the bound name in the folder, so the checks below still see
    // it.
    close(Socket);
    EXPECT_TRUE(fs::is_socket(Path));
    EXPECT_EQ(Entries(), std::vector<std::string>{"socket"});
}

TEST_F(SafeFileWrite, LoopsOfLinksAndFoldersAreRefusedAndKept) {
    fs::create_symlink("lb.png", At("la.png"));
    fs::create_symlink("la.png", At("lb.png"));
    fs::create_symlink("self.png", At("self.png"));
    fs::create_directory(At("folder"));
    fs::create_symlink("folder", At("folder-link"));
    const struct {
        const char* Name;
        const char* Error;
    } Cases[] = {
        {"la.png", "Too many levels of symbolic links"},
        {"self.png", "Too many levels of symbolic links"},
        {"folder", "Is a directory"},
        {"folder-link", "Is a directory"},
    };
    for (const auto& Case : Cases) {
        // Declared inside the loop, so a message from the case before can't satisfy this one.
        std::string Error;
        EXPECT_FALSE(fluvix::WriteFileSafely(At(Case.Name), "bytes", Error)) << Case.Name;
        EXPECT_EQ(Error, Case.Error) << Case.Name;
    }
    EXPECT_EQ(fs::read_symlink(At("la.png")), "lb.png");
    EXPECT_EQ(fs::read_symlink(At("lb.png")), "la.png");
    EXPECT_TRUE(fs::is_directory(At("folder")));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"folder", "folder-link", "la.png", "lb.png", "self.png"}));
}

// A child process writes a large file and gets the signal as soon as its
// temporary file appears: it must end with 128 + the signal, leaving nothing.
TEST_F(SafeFileWrite, SignalsThatEndTheProgramRemoveTheTemporaryFile) {
    // 64 << 20 is 67,108,864 bytes, enough to keep the write busy while the parent wakes and sends
    // the signal.
    const std::string Bytes(64 << 20, 'x');
    for (const int Signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(Signal);
        // The watch is in place before the fork; set up later, it could miss the file's creation
        // and the read below would wait forever.
        const int Watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(Watch, 0);
        ASSERT_GE(inotify_add_watch(Watch, Folder.c_str(), IN_CREATE), 0);
        const pid_t Child = fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            // Starts the child from the default action, whatever the test process has set or
            // inherited.
            std::signal(Signal, SIG_DFL);
            std::string Error;
            fluvix::WriteFileSafely(At("big.pdf"), Bytes, Error);
            // _exit keeps the child from running the rest of the tests or the exit handlers.
            // Status 0 means the write ended before the signal came, which fails the status check.
            _exit(0);
        }
        alignas(inotify_event) std::array<char, 4096> Events{};
        // Blocks until something is created in the folder. The event itself is not parsed; its
        // arrival is the cue.
        ASSERT_GT(read(Watch, Events.data(), Events.size()), 0);
        kill(Child, Signal);
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        close(Watch);
        ASSERT_TRUE(WIFEXITED(Status)) << "ended by signal " << WTERMSIG(Status);
        // 130 for SIGINT (2) and 143 for SIGTERM (15).
        EXPECT_EQ(WEXITSTATUS(Status), 128 + Signal);
        EXPECT_EQ(Entries(), std::vector<std::string>{});
    }
}

} // namespace
