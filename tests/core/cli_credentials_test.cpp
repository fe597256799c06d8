// Where orvanta-cli's password comes from when the command line does not
// hold it: the first lines of standard input, or a terminal asked without
// echo; without either the command stops instead of logging in with an
// empty password. `--password ''` stays an answer of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "cli/Credentials.h"

using namespace orvcli;

namespace {

// A pipe holding `text`, its write end closed: what `cmd <<< text` gives.
class Input {
public:
    explicit Input(const std::string& text)
    {
        if (pipe(m_fd) != 0)
            std::abort();
        if (write(m_fd[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::abort();
        close(m_fd[1]);
    }
    ~Input() { close(m_fd[0]); }
    int Fd() const { return m_fd[0]; }
    std::string Rest() const
    {
        std::string rest;
        char c;
        while (read(m_fd[0], &c, 1) == 1)
            rest += c;
        return rest;
    }

private:
    int m_fd[2] = {-1, -1};
};

TEST(CliCredentials, FirstLineOfStandardInput)
{
    const std::string longest(kMaxSecretLine, 'x');
    const struct {
        std::string In;
        LineResult Result;
        std::string Line, Rest;
    } cases[] = {
        {"s3cret\nnext\n", LineResult::Ok, "s3cret", "next\n"},
        {"pw\r\n", LineResult::Ok, "pw", ""},
        {"no line end", LineResult::Ok, "no line end", ""},
        {"\n", LineResult::Ok, "", ""}, // an empty password, as --password ''
        {"", LineResult::NoLine, "", ""},
        {longest + "\n", LineResult::Ok, longest, ""},
        {longest + "y\nnext", LineResult::TooLong, "", "next"}, // refused, never cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.In.substr(0, 20));
        Input in(c.In);
        std::string line = "old";
        EXPECT_EQ(ReadSecretLine(in.Fd(), line), c.Result);
        EXPECT_EQ(line, c.Line);
        EXPECT_EQ(in.Rest(), c.Rest) << "only the first line is taken";
    }
}

TEST(CliCredentials, SourcesAndTheirConflicts)
{
    const struct {
        const char* What;
        bool Given, FromStdin, NewFromStdin, NewOption, Need;
        std::string In;
        bool Ok;
        std::string Password, NewPassword;
        bool FromEnvironment = false; // Given by ORVANTA_PASSWORD, not by --password
    } cases[] = {
        {"--password '' is a password", true, false, false, false, true, "", true, "", ""},
        {"--password-stdin", false, true, false, false, true, "abc\n", true, "abc", ""},
        {"both from standard input, in order", false, true, true, false, true, "old\nnew\n", true, "old", "new"},
        {"new password only", true, false, true, false, true, "n3w\n", true, "", "n3w"},
        {"an empty first line", false, true, false, false, true, "\nx\n", true, "", ""},
        {"standard input ends first", false, true, true, false, true, "only\n", false, "only", ""},
        {"--password and --password-stdin", true, true, false, false, true, "abc\n", false, "", ""},
        {"--new-password and --new-password-stdin", true, false, true, true, true, "abc\n", false, "", "opt"},
        {"nothing and no terminal", false, false, false, false, true, "", false, "", ""},
        {"nothing needed (a dry run)", false, false, false, false, false, "", true, "", ""},
        {"--password-stdin over ORVANTA_PASSWORD", true, true, false, false, true, "abc\n", true, "abc", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Input in(c.In);
        CameraArgs args;
        args.Command = "verify";
        args.User = "admin";
        args.PasswordGiven = c.Given;
        args.PasswordOption = c.Given && !c.FromEnvironment;
        args.PasswordStdin = c.FromStdin;
        args.NewPasswordStdin = c.NewFromStdin;
        if (c.NewOption)
            args.Values["--new-password"] = "opt";
        // Standard input is a pipe, the "terminal" too: none to ask.
        EXPECT_EQ(ResolvePasswords(args, c.Need, SecretSources{in.Fd(), in.Fd()}), c.Ok);
        EXPECT_EQ(args.Password, c.Password);
        EXPECT_EQ(args.Value("--new-password"), c.NewPassword);
    }
}

// A real pseudo-terminal: the prompt appears on it, the typed password is
// taken, and the terminal does not echo it back.
TEST(CliCredentials, TerminalIsAskedWithoutEcho)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);

    std::string screen; // what the terminal shows
    std::thread user([&] {
        const auto readScreen = [&](int ms) {
            pollfd p{master, POLLIN, 0};
            char buf[256];
            while (poll(&p, 1, ms) == 1) {
                const ssize_t n = read(master, buf, sizeof buf);
                if (n <= 0)
                    return;
                screen.append(buf, static_cast<std::size_t>(n));
            }
        };
        for (int i = 0; i < 100 && screen.find("Password for admin: ") == std::string::npos; ++i)
            readScreen(50);
        const char typed[] = "t0p-s3cret\n";
        ASSERT_EQ(write(master, typed, sizeof typed - 1), static_cast<ssize_t>(sizeof typed - 1));
        readScreen(300);
    });
    Input none("");
    CameraArgs args;
    args.Command = "verify";
    args.User = "admin";
    const bool ok = ResolvePasswords(args, true, SecretSources{none.Fd(), slave});
    user.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(args.Password, "t0p-s3cret");
    EXPECT_TRUE(args.PasswordGiven);
    EXPECT_NE(screen.find("Password for admin: "), std::string::npos) << screen;
    EXPECT_EQ(screen.find("t0p"), std::string::npos) << "the password was echoed: " << screen;
    termios after{};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_TRUE(after.c_lflag & ECHO) << "echo is back on afterwards";
    close(slave);
    close(master);
}

} // namespace
